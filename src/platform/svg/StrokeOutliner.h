// Turns the flattened contours of a stroke into outline polygons (to be filled with the
// non-zero rule) through Clipper's offsetting: joins, caps, miter limit; dashes are cut first.
// Bevel joins are drawn as Clipper's squared joins.
#pragma once

#include "platform/svg/Polyline.h"
#include "platform/svg/Stroke.h"
#include "platform/svg/SweepWork.h"

#include <optional>
#include <vector>

class StrokeOutliner {
  public:
    // Beyond this many dashes in one contour the stroke is drawn solid.
    static constexpr size_t kMaxDashes = 10'000;

    // tolerance: the largest error allowed in the contours' own space (round joins and caps).
    // nullopt when the outline cannot be made (a warning says why) or would overrun the budget.
    static std::optional<std::vector<Polyline>> Outline(const std::vector<Polyline>& lines,
                                                        const Stroke& stroke, float tolerance,
                                                        SweepWork::Budget& budget);
};
