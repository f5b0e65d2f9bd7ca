/*
 * Finds the label point by best-first search. Outline reduces the triangles to boundary edges,
 * SignedDistance measures a point against them, and Place keeps splitting the square cell that
 * could still hold the farthest point. Cells whose upper bound barely beats the best found are
 * dropped, which keeps the search short.
 */
#include "coloring/PieceLabelPlacement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <queue>
#include <utility>

namespace {
using Key = std::pair<int64_t, int64_t>;

// Vertices that coincide are one corner, whether or not the mesh shares them.
Key KeyOf(const Vector3& v) {
    // Coordinates are rounded to steps of 0.00001, so tiny differences between copies of a corner
    // do not split an edge in two.
    constexpr float kGrid = 1e5f;
    return {static_cast<int64_t>(std::llround(v.x * kGrid)), static_cast<int64_t>(std::llround(v.y * kGrid))};
}

float SegmentDistanceSquared(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float length = ab.x * ab.x + ab.y * ab.y;
    // Clamping t keeps the closest point on the segment; a segment of zero length counts as its
    // point a.
    float t =
        length > 0.0f ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length, 0.0f, 1.0f) : 0.0f;
    Vector2 closest = a + ab * t;
    float dx = p.x - closest.x;
    float dy = p.y - closest.y;
    return dx * dx + dy * dy;
}

struct Cell {
    Vector2 centre;
    float half;
    float distance;
    // No point of the square is farther from its centre than half the diagonal, so no distance
    // inside can exceed this sum. The queue orders by it and yields the most promising cell first.
    float best() const { return distance + half * std::numbers::sqrt2_v<float>; }
    bool operator<(const Cell& other) const { return best() < other.best(); }
};
} // namespace

// Two triangles that make a square give five distinct edges; the shared diagonal is used twice and
// drops out, leaving four. Indices must be valid already, which Place checks.
std::vector<PieceLabelPlacement::Edge> PieceLabelPlacement::Outline(const std::vector<Vector3>& vertices,
                                                                    const std::vector<int32_t>& triangles) {
    std::map<std::pair<Key, Key>, int> uses;
    std::map<std::pair<Key, Key>, Edge> edges;
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        for (int k = 0; k < 3; ++k) {
            const Vector3& a = vertices[static_cast<size_t>(triangles[t + static_cast<size_t>(k)])];
            const Vector3& b = vertices[static_cast<size_t>(triangles[t + static_cast<size_t>((k + 1) % 3)])];
            Key ka = KeyOf(a);
            Key kb = KeyOf(b);
            if (ka == kb) {
                continue;
            }
            // Ordering the ends makes an edge the same key in whichever direction a triangle runs
            // along it.
            auto key = ka < kb ? std::make_pair(ka, kb) : std::make_pair(kb, ka);
            ++uses[key];
            edges[key] = {{a.x, a.y}, {b.x, b.y}};
        }
    }
    std::vector<Edge> outline;
    for (const auto& [key, count] : uses) {
        if (count == 1) {
            outline.push_back(edges[key]);
        }
    }
    return outline;
}

float PieceLabelPlacement::SignedDistance(Vector2 p, const std::vector<Edge>& outline) {
    bool inside = false;
    float nearest = std::numeric_limits<float>::infinity();
    for (const Edge& e : outline) {
        // Even-odd test: each edge crossed by a ray towards larger x flips the side. The unequal y
        // comparisons count a shared corner once and skip horizontal edges, which would divide by
        // zero.
        if ((e.a.y > p.y) != (e.b.y > p.y) &&
            p.x < (e.b.x - e.a.x) * (p.y - e.a.y) / (e.b.y - e.a.y) + e.a.x) {
            inside = !inside;
        }
        nearest = std::min(nearest, SegmentDistanceSquared(p, e.a, e.b));
    }
    float distance = std::sqrt(nearest);
    return inside ? distance : -distance;
}

PieceLabelPlacement::Label PieceLabelPlacement::Place(const std::vector<Vector3>& vertices,
                                                      const std::vector<int32_t>& triangles) {
    for (int32_t index : triangles) {
        if (index < 0 || static_cast<size_t>(index) >= vertices.size()) {
            return {};
        }
    }
    std::vector<Edge> outline = Outline(vertices, triangles);
    if (outline.empty()) {
        return {};
    }
    Vector2 min{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    Vector2 max = min * -1.0f;
    for (const Edge& e : outline) {
        for (Vector2 p : {e.a, e.b}) {
            min = {std::min(min.x, p.x), std::min(min.y, p.y)};
            max = {std::max(max.x, p.x), std::max(max.y, p.y)};
        }
    }
    float cellSize = std::min(max.x - min.x, max.y - min.y);
    if (cellSize <= 0.0f) {
        return {};
    }
    // Bounds of 10 by 4 give a precision of 0.2 and three starting cells of side 4.
    float precision = std::max(max.x - min.x, max.y - min.y) * kPrecision;

    std::priority_queue<Cell> queue;
    auto push = [&](Vector2 centre, float half) {
        queue.push({centre, half, SignedDistance(centre, outline)});
    };
    for (float x = min.x; x < max.x; x += cellSize) {
        for (float y = min.y; y < max.y; y += cellSize) {
            push({x + cellSize / 2.0f, y + cellSize / 2.0f}, cellSize / 2.0f);
        }
    }
    Vector2 centreOfBounds = (min + max) * 0.5f;
    // The middle of the bounds is a first guess, so good cells can prune others early.
    Cell best{centreOfBounds, 0.0f, SignedDistance(centreOfBounds, outline)};
    int cells = static_cast<int>(queue.size());
    while (!queue.empty() && cells < kMaxCells) {
        Cell cell = queue.top();
        queue.pop();
        if (cell.distance > best.distance) {
            best = cell;
        }
        if (cell.best() - best.distance <= precision) {
            continue;
        }
        float half = cell.half / 2.0f;
        for (Vector2 offset :
             {Vector2{-half, -half}, Vector2{half, -half}, Vector2{-half, half}, Vector2{half, half}}) {
            push(cell.centre + offset, half);
        }
        cells += 4;
    }
    // No tried point lay inside the piece, so it gets no label.
    if (best.distance <= 0.0f) {
        return {};
    }
    return {best.centre, best.distance};
}
