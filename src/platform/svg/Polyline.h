// A flattened contour: straight pieces between points; a closed one joins its last point
// back to its first (which is not repeated).
#pragma once

#include "platform/core/Vector2.h"

#include <vector>

struct Polyline {
    std::vector<Vector2> points;
    bool closed = false;
};
