// One subpath of a shape as a chain of cubic Bezier segments: points holds the start point,
// then (control 1, control 2, end) for every segment. Straight lines are segments whose
// controls equal their end points. A closed contour ends where it started.
#pragma once

#include "platform/core/Vector2.h"

#include <cstddef>
#include <vector>

struct PathContour {
    std::vector<Vector2> points;
    bool closed = false;

    size_t SegmentCount() const { return points.empty() ? 0 : (points.size() - 1) / 3; }
};
