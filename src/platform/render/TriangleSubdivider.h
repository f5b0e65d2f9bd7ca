// SDL's software rasteriser loses texture precision across large triangles (seams along the
// diagonal of a big quad, streaks in its rows, torn rotated images). Textured triangles go
// through here first: split at the midpoint of their longest edge until no edge is longer
// than kMaxTexturedEdge pixels, each triangle with vertices of its own (two that share an
// edge could otherwise be read as one rectangle copy). The winding is kept.
#pragma once

#include <SDL.h>

#include <vector>

class TriangleSubdivider {
  public:
    static constexpr float kMaxTexturedEdge = 96.0f;

    static void SplitLarge(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices);
};
