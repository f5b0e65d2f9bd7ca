// The settings every recycling view shares, set by the scene before the view starts: the
// scroll direction, the padding around the items, the gap between them, the length of an
// item that has not reported its own, and whether cross drags go to a parent view.
#pragma once

#include "platform/ui/RectOffset.h"

struct BaseParams {
    enum class Orientation { Horizontal, Vertical };

    Orientation orientation = Orientation::Vertical;
    RectOffset padding;
    // The gap between two items (between two rows of a grid).
    float spacing = 0.0f;
    // An item's length along the scroll direction until its holder reports another one on
    // the twin pass; 0 or less makes every item as long as the viewport (pages).
    float defaultItemSize = 100.0f;
    // A drag that starts mostly across the scroll direction is handed to the nearest
    // parent that takes drags, for the whole gesture (a horizontal list in a vertical one).
    bool forwardDragToParents = false;
};
