// Triangles with 32-bit indices, as the triangulator makes them, before the 16-bit split.
#pragma once

#include "platform/core/Vector2.h"

#include <cstdint>
#include <vector>

struct TriangleMesh {
    std::vector<Vector2> vertices;
    std::vector<uint32_t> indices;
};
