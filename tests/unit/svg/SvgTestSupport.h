// Helpers for the SVG tests: import with the picture importer's settings, walk the
// shapes with their world transforms, and measure tessellated area in scene units.
#pragma once

#include "platform/svg/SvgParser.h"
#include "platform/svg/VectorUtils.h"

#include <string>
#include <vector>

struct PlacedShape {
    const SceneNode* node;
    const Shape* shape;
    Matrix2D world;
};

// The importer's call: dpi 0, pixelsPerUnit as given, window 100 x 100, no clipping.
inline std::optional<SvgSceneInfo> Import(const std::string& svg, float pixelsPerUnit = 1.0f) {
    return SvgParser::ImportSVG(svg, 0.0f, pixelsPerUnit, 100, 100, false);
}

// Wraps body in an svg root of 100 x 100 px.
inline std::string Doc(const std::string& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
           "width=\"100\" height=\"100\">" +
           body + "</svg>";
}

inline void CollectShapes(const SceneNode& node, const Matrix2D& parent, std::vector<PlacedShape>& out) {
    Matrix2D world = parent * node.transform;
    for (const Shape& s : node.shapes) {
        out.push_back({&node, &s, world});
    }
    for (const auto& child : node.children) {
        CollectShapes(*child, world, out);
    }
}

inline std::vector<PlacedShape> Shapes(const SvgSceneInfo& info) {
    std::vector<PlacedShape> out;
    CollectShapes(*info.scene.root, Matrix2D::identity(), out);
    return out;
}

inline Rect ShapeBounds(const PlacedShape& placed) {
    std::vector<Vector2> points;
    for (const PathContour& c : placed.shape->contours) {
        for (Vector2 p : c.points) {
            points.push_back(placed.world.MultiplyPoint(p));
        }
    }
    return VectorUtils::Bounds(points);
}

inline double TriangleArea(Vector2 a, Vector2 b, Vector2 c) {
    return std::fabs(static_cast<double>((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y))) / 2.0;
}

// Area covered by a geometry's triangles after its world transform.
inline double GeometryArea(const Geometry& g) {
    double area = 0.0;
    for (size_t i = 0; i + 2 < g.indices.size(); i += 3) {
        area += TriangleArea(g.worldTransform.MultiplyPoint(g.vertices[g.indices[i]]),
                             g.worldTransform.MultiplyPoint(g.vertices[g.indices[i + 1]]),
                             g.worldTransform.MultiplyPoint(g.vertices[g.indices[i + 2]]));
    }
    return area;
}

inline std::vector<Geometry> TessellateForPicture(const SvgSceneInfo& info) {
    TessellationOptions options = VectorUtils::ComputeTessellationOptions(*info.scene.root);
    return VectorUtils::TessellateScene(info.scene, options, info.nodeOpacity);
}

inline bool ValidMesh(const Geometry& g) {
    if (g.indices.size() % 3 != 0 || g.vertices.empty()) {
        return false;
    }
    for (uint16_t i : g.indices) {
        if (i >= g.vertices.size()) {
            return false;
        }
    }
    return true;
}
