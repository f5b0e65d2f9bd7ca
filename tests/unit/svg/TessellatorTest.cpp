#include "platform/svg/Tessellator.h"
#include "SvgTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

namespace {
// Imported at the importer's 100 pixels per unit; areas are given back in document pixels.
double TotalArea(const std::vector<Geometry>& geometries) {
    double area = 0.0;
    for (const Geometry& g : geometries) {
        area += GeometryArea(g);
    }
    return area * 100.0 * 100.0;
}

std::vector<Geometry> ImportAndTessellate(const std::string& body) {
    auto info = Import(Doc(body), 100.0f);
    EXPECT_TRUE(info);
    return info ? TessellateForPicture(*info) : std::vector<Geometry>{};
}

TEST(Tessellator, FillRuleDecidesWhetherAnInnerContourIsAHole) {
    // Both squares run the same way: a hole under even-odd only.
    const char* squares = "M0 0H10V10H0Z M3 3H7V7H3Z";
    auto evenOdd = ImportAndTessellate(std::string("<path fill-rule=\"evenodd\" d=\"") + squares + "\"/>");
    auto nonZero = ImportAndTessellate(std::string("<path d=\"") + squares + "\"/>");
    EXPECT_NEAR(TotalArea(evenOdd), 84.0, 1e-3);
    EXPECT_NEAR(TotalArea(nonZero), 100.0, 1e-3);
    // A reversed inner square is a hole under both rules.
    auto reversed = ImportAndTessellate(R"svg(<path d="M0 0H10V10H0Z M3 3V7H7V3Z"/>)svg");
    EXPECT_NEAR(TotalArea(reversed), 84.0, 1e-3);
}

TEST(Tessellator, OpacitiesOfFillAndNodeChainGoIntoAlpha) {
    auto g = ImportAndTessellate(
        R"svg(<g opacity="0.5"><g opacity="0.5"><rect width="1" height="1" fill="rgba(255,0,0,0.5)"
        fill-opacity="0.5"/></g></g>)svg");
    ASSERT_EQ(g.size(), 1u);
    EXPECT_TRUE(g[0].color.ApproximatelyEquals({1, 0, 0, 0.0625f}));
}

TEST(Tessellator, DocumentOrderWithFillBeforeStroke) {
    auto g = ImportAndTessellate(R"svg(<g><rect width="10" height="10" fill="red" stroke="blue"/></g>
        <rect width="10" height="10" fill="#008000"/>)svg");
    ASSERT_EQ(g.size(), 3u);
    EXPECT_TRUE(g[0].color.ApproximatelyEquals({1, 0, 0, 1}));
    EXPECT_TRUE(g[1].color.ApproximatelyEquals({0, 0, 1, 1}));
    EXPECT_TRUE(g[2].color.ApproximatelyEquals(Color::FromBytes(0, 128, 0)));
}

TEST(Tessellator, StrokeWidthScalesWithTheTransformAndDashesCut) {
    // Butt caps: the outline is length x width in scene units (Clipper rounds to a
    // thousandth of the tolerance).
    auto plain = ImportAndTessellate(
        R"svg(<g transform="scale(2 3)"><path d="M0 0H10" stroke="black" stroke-width="1"/></g>)svg");
    EXPECT_NEAR(TotalArea(plain), 20.0 * 3.0, 0.01);
    auto dashed = ImportAndTessellate(
        R"svg(<path d="M0 0H10" stroke="black" stroke-dasharray="2" stroke-width="1"/>)svg");
    EXPECT_NEAR(TotalArea(dashed), 6.0, 0.01); // dashes 0-2, 4-6, 8-10
    // Zero-length dashes: nothing with butt caps, dots with round caps.
    auto butt = ImportAndTessellate(
        R"svg(<path d="M0 0H10" stroke="black" stroke-dasharray="0 5" stroke-width="2"/>)svg");
    EXPECT_TRUE(butt.empty());
    auto dots =
        ImportAndTessellate(R"svg(<path d="M0 0H12" stroke="black" stroke-dasharray="0 5" stroke-width="2"
        stroke-linecap="round"/>)svg");
    // Dots at 0, 5 and 10, round within the 0.01 px cord tolerance of this small picture.
    EXPECT_NEAR(TotalArea(dots), 3 * std::numbers::pi, 3 * 2 * std::numbers::pi * 0.01);
    auto square = ImportAndTessellate(
        R"svg(<path d="M0 0H10" stroke="black" stroke-linecap="square" stroke-width="2"/>)svg");
    EXPECT_NEAR(TotalArea(square), 12.0 * 2.0, 0.01);
    auto closed = ImportAndTessellate(
        R"svg(<rect x="1" y="1" width="10" height="10" fill="none" stroke="black" stroke-width="2"/>)svg");
    EXPECT_NEAR(TotalArea(closed), 12.0 * 12.0 - 8.0 * 8.0, 0.01);
}

TEST(Tessellator, PointsAlongStraightEdgesCostNoSlivers) {
    // The edges of a square carry a point every pixel, as edges shared with neighbours do;
    // a notch one pixel deep stays.
    std::ostringstream edges;
    edges << "M0 0";
    for (int x = 1; x <= 100; ++x) {
        edges << " L" << x << " 0";
    }
    edges << " L100 100 L50 100 L50 99 L49 99 L49 100 L0 100 Z";
    auto fill = ImportAndTessellate("<path fill=\"#123\" d=\"" + edges.str() + "\"/>");
    ASSERT_EQ(fill.size(), 1u);
    EXPECT_LE(fill[0].indices.size() / 3, 8u);
    EXPECT_NEAR(TotalArea(fill), 100.0 * 100.0 - 1.0, 0.01);

    // A stroke with round joins along a gentle arc: its outline's points are nearly in line.
    std::ostringstream arc;
    arc.precision(10);
    arc << "M0 0";
    for (int x = 1; x <= 100; ++x) {
        arc << " L" << x << ' ' << 5000.0 - std::sqrt(5000.0 * 5000.0 - x * x);
    }
    auto stroke = ImportAndTessellate("<path fill=\"none\" stroke=\"#123\" stroke-width=\"2\" "
                                      "stroke-linejoin=\"round\" d=\"" +
                                      arc.str() + "\"/>");
    ASSERT_EQ(stroke.size(), 1u);
    EXPECT_LE(stroke[0].indices.size() / 3, 40u);
    EXPECT_NEAR(TotalArea(stroke), 2.0 * 100.0, 0.5);
}

TEST(Tessellator, CurvesAreSmoothAtPictureSettings) {
    // In a 1920 px picture the cord deviation is 0.72 document pixels (0.0072 units): the
    // polygon may lose at most a band that thin along the perimeter, for big and small circles.
    auto info = SvgParser::ImportSVG(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="1920" height="1920">
        <circle cx="960" cy="960" r="960"/><circle cx="20" cy="20" r="10"/></svg>)svg",
                                     0.0f, 100.0f, 100, 100, false);
    ASSERT_TRUE(info);
    auto g = TessellateForPicture(*info);
    ASSERT_EQ(g.size(), 2u);
    const double band = 0.0072;
    for (size_t i = 0; i < 2; ++i) {
        double r = i == 0 ? 9.6 : 0.1;
        double circle = std::numbers::pi * r * r;
        double area = GeometryArea(g[i]);
        EXPECT_LE(area, circle * 1.0005);
        EXPECT_GE(area, circle - 2.0 * std::numbers::pi * r * band);
    }
    EXPECT_LT(g[0].vertices.size(), 2000u); // smooth, not wasteful
}

TEST(Tessellator, ShapesBeyond16BitIndicesSplitIntoGeometriesOfOneColour) {
    // A row of 17 500 squares in one path: 70 000 corners that all count.
    const int squares = 17500;
    std::ostringstream d;
    for (int i = 0; i < squares; ++i) {
        d << 'M' << 3 * i << " 0h2v2h-2z";
    }
    auto g = ImportAndTessellate("<path fill=\"#ff0000\" d=\"" + d.str() + "\"/>");
    ASSERT_GE(g.size(), 2u);
    for (const Geometry& geometry : g) {
        EXPECT_LE(geometry.vertices.size(), 65536u);
        EXPECT_TRUE(ValidMesh(geometry));
        EXPECT_TRUE(geometry.color.ApproximatelyEquals({1, 0, 0, 1}));
    }
    EXPECT_NEAR(TotalArea(g), squares * 4.0, squares * 4.0 * 1e-3);
}

TEST(Tessellator, SplitKeepsEveryTriangle) {
    TriangleMesh mesh;
    for (int i = 0; i < 200000; ++i) {
        mesh.vertices.emplace_back(static_cast<float>(i), static_cast<float>(i % 7));
    }
    for (uint32_t i = 0; i + 2 < 200000; i += 1) {
        mesh.indices.insert(mesh.indices.end(), {i, i + 1, i + 2});
    }
    std::vector<Geometry> out;
    Tessellator::AppendSplit(mesh, Color::red(), Matrix2D::identity(), out);
    size_t triangles = 0;
    for (const Geometry& g : out) {
        EXPECT_LE(g.vertices.size(), 65536u);
        for (size_t t = 0; t < g.indices.size(); t += 3) {
            // Each triangle keeps its vertices: consecutive x coordinates.
            EXPECT_EQ(g.vertices[g.indices[t + 1]].x, g.vertices[g.indices[t]].x + 1);
        }
        triangles += g.indices.size() / 3;
    }
    EXPECT_EQ(triangles, mesh.indices.size() / 3);
    EXPECT_GE(out.size(), 4u);
}

TEST(VectorUtils, TessellationOptionsFollowThePictureSize) {
    auto info = SvgParser::ImportSVG(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="2000" height="1000"><rect width="2000" height="1000"/></svg>)svg",
        0.0f, 100.0f, 100, 100, false);
    ASSERT_TRUE(info);
    TessellationOptions o = VectorUtils::ComputeTessellationOptions(*info->scene.root);
    // size = 20 / 100 / 20 = 0.01
    EXPECT_EQ(o.stepDistance, 3.4028235e38f);
    EXPECT_FLOAT_EQ(o.maxCordDeviation, 0.75f);
    EXPECT_FLOAT_EQ(o.maxTanAngleDeviation, 1.0f);
    EXPECT_FLOAT_EQ(o.samplingStepSize, 0.01f);
    TessellationOptions small = VectorUtils::ComputeTessellationOptions(SceneNode{});
    EXPECT_FLOAT_EQ(small.maxCordDeviation, 0.01f);
    EXPECT_FLOAT_EQ(small.maxTanAngleDeviation, 0.1f);
    Rect b = VectorUtils::Bounds({{1, 5}, {-2, 3}, {4, -1}});
    EXPECT_EQ(b, Rect(-2, -1, 6, 6));
}
} // namespace
