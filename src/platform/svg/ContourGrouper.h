// Splits the contours of one fill into groups whose bounding boxes do not touch: such
// groups cannot change each other's winding, so each can be triangulated on its own.
// This keeps GLU, which slows down with the square of many separate contours, fast on
// dotted and dashed shapes.
#pragma once

#include "platform/svg/Polyline.h"

#include <cstddef>
#include <vector>

class ContourGrouper {
  public:
    // Past this many overlapping candidates at one sweep position the rest is one group.
    static constexpr size_t kMaxActive = 4096;

    // Indices of the contours of each group, groups in order of their first contour.
    static std::vector<std::vector<size_t>> Group(const std::vector<Polyline>& contours);
};
