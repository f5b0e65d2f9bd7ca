// One flat-coloured triangle mesh from the tessellator: vertices in the shape's own space,
// 16-bit triangle indices, the colour with every opacity multiplied into alpha, and the
// transform from the shape's space to scene units.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/svg/Matrix2D.h"

#include <cstdint>
#include <vector>

struct Geometry {
    std::vector<Vector2> vertices;
    std::vector<uint16_t> indices;
    Color color;
    Matrix2D worldTransform;
};
