// Where a piece's number goes: the point inside the piece farthest from its outline (the
// pole of inaccessibility) and that distance, the radius of the largest circle that fits
// there. Unlike the centroid, it stays inside L-, C- and ring-shaped pieces. Found from the
// piece's triangles: the edges used by one triangle only are its outline; a search over
// square cells refines towards the best point to `precision` of the piece's size.
#pragma once

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

#include <cstdint>
#include <vector>

class PieceLabelPlacement {
  public:
    struct Label {
        Vector2 point;
        float radius = 0.0f; // 0 for a piece without area
    };

    // The search stops refining cells smaller than this share of the piece's size.
    static constexpr float kPrecision = 0.02f;
    // And after this many cells, however large the piece.
    static constexpr int kMaxCells = 400;

    static Label Place(const std::vector<Vector3>& vertices, const std::vector<int32_t>& triangles);

  private:
    struct Edge {
        Vector2 a;
        Vector2 b;
    };
    static std::vector<Edge> Outline(const std::vector<Vector3>& vertices,
                                     const std::vector<int32_t>& triangles);
    // Distance to the outline, negative outside the piece.
    static float SignedDistance(Vector2 p, const std::vector<Edge>& outline);
};
