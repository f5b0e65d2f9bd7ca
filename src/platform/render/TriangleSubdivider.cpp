#include "platform/render/TriangleSubdivider.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {
SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    SDL_Vertex m;
    m.position = {(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f};
    m.tex_coord = {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f};
    m.color = {
        static_cast<Uint8>((a.color.r + b.color.r) / 2), static_cast<Uint8>((a.color.g + b.color.g) / 2),
        static_cast<Uint8>((a.color.b + b.color.b) / 2), static_cast<Uint8>((a.color.a + b.color.a) / 2)};
    return m;
}

float EdgeSquared(const SDL_Vertex& a, const SDL_Vertex& b) {
    float dx = a.position.x - b.position.x;
    float dy = a.position.y - b.position.y;
    return dx * dx + dy * dy;
}
} // namespace

void TriangleSubdivider::SplitLarge(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
    const float limit = kMaxTexturedEdge * kMaxTexturedEdge;
    std::vector<int> pending;
    pending.swap(indices);
    while (!pending.empty()) {
        int c = pending.back();
        pending.pop_back();
        int b = pending.back();
        pending.pop_back();
        int a = pending.back();
        pending.pop_back();
        float ab = EdgeSquared(vertices[a], vertices[b]);
        float bc = EdgeSquared(vertices[b], vertices[c]);
        float ca = EdgeSquared(vertices[c], vertices[a]);
        float longest = std::max({ab, bc, ca});
        if (longest <= limit || !std::isfinite(longest)) {
            indices.insert(indices.end(), {a, b, c});
            continue;
        }
        // Rotate so that a-b is the longest edge, then split it.
        if (bc == longest) {
            std::tie(a, b, c) = std::make_tuple(b, c, a);
        } else if (ca == longest) {
            std::tie(a, b, c) = std::make_tuple(c, a, b);
        }
        vertices.push_back(Midpoint(vertices[a], vertices[b]));
        int m = static_cast<int>(vertices.size()) - 1;
        pending.insert(pending.end(), {a, m, c, m, b, c});
    }
    // Every triangle gets vertices of its own: SDL's software renderer reads two triangles
    // that share an edge as one rectangle copy when they look like one, which the split
    // pieces of a larger triangle must not be taken for.
    std::vector<SDL_Vertex> separate;
    separate.reserve(indices.size());
    for (int& index : indices) {
        separate.push_back(vertices[static_cast<size_t>(index)]);
        index = static_cast<int>(separate.size()) - 1;
    }
    vertices.swap(separate);
}
