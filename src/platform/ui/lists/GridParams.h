// The parameters of a recycling grid: cells of one fixed size from one template, a number
// of columns, the gap between columns (BaseParams::spacing is the gap between rows) and
// the padding. Grids always scroll vertically; the orientation setting is not used.
#pragma once

#include "platform/core/Vector2.h"
#include "platform/ui/lists/BaseParams.h"
#include "platform/ui/lists/ItemTemplate.h"

struct GridParams : BaseParams {
    ItemTemplate cellTemplate;
    // Cells per row (2 on a phone, 3 on a tablet for the catalogue); less than 1 counts as 1.
    int columns = 2;
    // Zero takes the template's size.
    Vector2 cellSize;
    float columnSpacing = 0.0f;
    // Rows narrower than the space between the paddings sit in its middle; else at its left.
    bool centerCellsInRow = true;
};
