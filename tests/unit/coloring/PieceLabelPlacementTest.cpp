/*
 * Checks that a label is placed deep inside a triangle mesh, using small shapes whose largest
 * inscribed circle is known beforehand. Shape builds the mesh and also answers, independently of
 * the placement code, whether a point lies inside and where the centroid is. Each case first
 * confirms what it claims about the centroid, then compares the reported radius with the known one
 * and probes points around the circle. Meshes without area or with a bad index list must give
 * radius zero.
 */
#include "coloring/PieceLabelPlacement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {
struct Shape {
    std::vector<Vector3> vertices;
    std::vector<int32_t> triangles;

    // Each index is taken before its vertex is added, so it is the place that vertex will get. No
    // vertex is shared between triangles, so corners where triangles meet appear more than once.
    void Triangle(Vector2 a, Vector2 b, Vector2 c) {
        for (Vector2 p : {a, b, c}) {
            triangles.push_back(static_cast<int32_t>(vertices.size()));
            vertices.push_back({p.x, p.y, 0.0f});
        }
    }
    // A rectangle of two triangles with vertices of its own, as a tessellator may deliver.
    void Rect(float x, float y, float w, float h) {
        Triangle({x, y}, {x + w, y}, {x + w, y + h});
        Triangle({x, y}, {x + w, y + h}, {x, y + h});
    }
    // The sign of `side` tells on which side of an edge the point lies. The point is in a triangle
    // unless the three signs disagree, so either winding works, and a zero counts for neither
    // sign, which makes the edges part of the shape.
    bool Contains(Vector2 p) const {
        for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
            Vector3 a = vertices[static_cast<size_t>(triangles[t])];
            Vector3 b = vertices[static_cast<size_t>(triangles[t + 1])];
            Vector3 c = vertices[static_cast<size_t>(triangles[t + 2])];
            auto side = [&](Vector3 u, Vector3 v) {
                return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x);
            };
            float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
            bool negative = d1 < 0 || d2 < 0 || d3 < 0;
            bool positive = d1 > 0 || d2 > 0 || d3 > 0;
            if (!(negative && positive)) {
                return true;
            }
        }
        return false;
    }
    // Averages the triangles' centres weighted by area, with the absolute value making the winding
    // irrelevant. The five cells of the L give (1.1, 1.1), which falls in the missing cell. A
    // shape without area would divide by zero here.
    Vector2 Centroid() const {
        Vector2 sum;
        float area = 0.0f;
        for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
            Vector3 a = vertices[static_cast<size_t>(triangles[t])];
            Vector3 b = vertices[static_cast<size_t>(triangles[t + 1])];
            Vector3 c = vertices[static_cast<size_t>(triangles[t + 2])];
            float w = std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2.0f;
            sum += Vector2{(a.x + b.x + c.x) / 3.0f, (a.y + b.y + c.y) / 3.0f} * w;
            area += w;
        }
        return sum * (1.0f / area);
    }
};

Shape Cells(std::initializer_list<Vector2> cells) {
    Shape shape;
    for (Vector2 c : cells) {
        shape.Rect(c.x, c.y, 1, 1);
    }
    return shape;
}

// Each segment is a quad cut into two triangles. Straight chords replace the arcs, so an outer
// radius of 2 dips to 2 * cos(pi / 48), about 1.996, between corners, which the test's tolerance
// absorbs.
Shape Ring(float inner, float outer) {
    Shape shape;
    constexpr int kSegments = 48;
    for (int i = 0; i < kSegments; ++i) {
        float a0 = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSegments;
        float a1 = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i + 1) / kSegments;
        Vector2 i0{inner * std::cos(a0), inner * std::sin(a0)},
            i1{inner * std::cos(a1), inner * std::sin(a1)};
        Vector2 o0{outer * std::cos(a0), outer * std::sin(a0)},
            o1{outer * std::cos(a1), outer * std::sin(a1)};
        shape.Triangle(i0, o0, o1);
        shape.Triangle(i0, o1, i1);
    }
    return shape;
}

struct Case {
    std::string name;
    Shape shape;
    float inscribed;      // the radius of the largest circle that fits
    bool centroidOutside; // the shape that fools a centroid
};
} // namespace

// The label lands well inside the piece: a circle of the reported radius around it lies in
// the piece, and that radius comes close to the largest that fits, also where the centroid
// falls outside the piece.
TEST(PieceLabelPlacement, TheLabelSitsDeepInsideConcaveAndThinPieces) {
    Shape sliver;
    sliver.Rect(0, 0, 20, 0.4f);
    // In the L and the C, the best circle touches both outer sides of a corner cell and the notch
    // at (1, 1): sqrt(2) * (1 - r) = r gives r = 0.586. The ring and the sliver allow half their
    // width, 0.5 and 0.2.
    const std::vector<Case> cases = {
        {"L", Cells({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}}), 0.58f, true},
        {"C", Cells({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}), 0.58f, true},
        {"ring", Ring(1.0f, 2.0f), 0.5f, true},
        {"thin sliver", sliver, 0.2f, false},
        {"square", Cells({{0, 0}}), 0.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.shape.Contains(c.shape.Centroid()), !c.centroidOutside);
        PieceLabelPlacement::Label label = PieceLabelPlacement::Place(c.shape.vertices, c.shape.triangles);
        // For the L this accepts 0.522 to 0.592, so the placement need not be exact and the
        // rounded 0.58 still admits the true 0.586.
        EXPECT_GE(label.radius, c.inscribed * 0.9f);
        EXPECT_LE(label.radius, c.inscribed * 1.02f);
        for (int i = 0; i < 16; ++i) {
            float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 16.0f;
            // The probes sit at 98 percent of the radius, so that rounding where the circle
            // touches an edge does not fail the test.
            Vector2 p = label.point + Vector2{std::cos(a), std::sin(a)} * (label.radius * 0.98f);
            EXPECT_TRUE(c.shape.Contains(p)) << "edge point " << i;
        }
    }
}

TEST(PieceLabelPlacement, APieceWithoutAreaOrWithBrokenTrianglesHasNoLabel) {
    Shape flat;
    // Three points on one line make a triangle with no area.
    flat.Triangle({0, 0}, {1, 1}, {2, 2});
    EXPECT_EQ(PieceLabelPlacement::Place(flat.vertices, flat.triangles).radius, 0.0f);
    EXPECT_EQ(PieceLabelPlacement::Place({}, {}).radius, 0.0f);
    Shape broken = Cells({{0, 0}});
    // The seventh index breaks the groups of three and also points past the six vertices. The
    // whole mesh then gets no label, although its first two triangles are sound.
    broken.triangles.push_back(99);
    EXPECT_EQ(PieceLabelPlacement::Place(broken.vertices, broken.triangles).radius, 0.0f);
}
