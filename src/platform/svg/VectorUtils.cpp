/*
 * Measures scenes and point sets, derives flattening limits from the measured size, and starts the
 * tessellator. Both bounds functions feed points one by one into a BoundsBuilder; the scene
 * version first carries each point through the transforms of its chain of nodes.
 */
#include "platform/svg/VectorUtils.h"

#include "platform/svg/Tessellator.h"

#include <algorithm>
#include <cfloat>
#include <limits>

namespace {
// Starts inside out, with the minimum at +infinity and the maximum at -infinity, so the first
// point sets all four sides. If xMin is still above xMax, no point has come in and ToRect gives
// the default rectangle.
struct BoundsBuilder {
    float xMin = std::numeric_limits<float>::infinity();
    float yMin = std::numeric_limits<float>::infinity();
    float xMax = -std::numeric_limits<float>::infinity();
    float yMax = -std::numeric_limits<float>::infinity();

    void Add(Vector2 p) {
        xMin = std::min(xMin, p.x);
        yMin = std::min(yMin, p.y);
        xMax = std::max(xMax, p.x);
        yMax = std::max(yMax, p.y);
    }
    Rect ToRect() const { return xMin > xMax ? Rect{} : Rect::MinMaxRect(xMin, yMin, xMax, yMax); }
};

// Transforms the points themselves rather than each child's rectangle, which would grow with every
// rotation on the way up.
void AddNode(const SceneNode& node, const Matrix2D& parent, BoundsBuilder& bounds) {
    Matrix2D world = parent * node.transform;
    for (const Shape& shape : node.shapes) {
        for (const PathContour& contour : shape.contours) {
            for (Vector2 p : contour.points) {
                bounds.Add(world.MultiplyPoint(p));
            }
        }
    }
    for (const auto& child : node.children) {
        if (child) {
            AddNode(*child, world, bounds);
        }
    }
}
} // namespace

Rect VectorUtils::ApproximateSceneNodeBounds(const SceneNode& node) {
    BoundsBuilder bounds;
    AddNode(node, Matrix2D::identity(), bounds);
    return bounds.ToRect();
}

TessellationOptions VectorUtils::ComputeTessellationOptions(const SceneNode& root, float targetResolution,
                                                            float resolutionMultiplier) {
    Rect bounds = ApproximateSceneNodeBounds(root);
    // Bounds 4 units wide with the default arguments give 4 / 100 / 20 = 0.002, hence a cord
    // deviation of 0.15 and an angle of 0.2. An empty scene gives 0 and falls back to the floors
    // 0.01 and 0.1. Both arguments must be above 0, as they divide.
    float size = std::max(bounds.width, bounds.height) / 100.0f / (targetResolution * resolutionMultiplier);
    TessellationOptions options;
    options.stepDistance = FLT_MAX;
    options.maxCordDeviation = std::max(0.01f, size * 75.0f);
    options.maxTanAngleDeviation = std::max(0.1f, size * 100.0f);
    options.samplingStepSize = 0.01f;
    return options;
}

std::vector<Geometry>
VectorUtils::TessellateScene(const VectorScene& scene, const TessellationOptions& options,
                             const std::unordered_map<const SceneNode*, float>& nodeOpacity) {
    if (!scene.root) {
        return {};
    }
    // A new tessellator for each call, so each scene starts with a full budget.
    Tessellator tessellator(options, scene.pixelsPerUnit, nodeOpacity);
    return tessellator.Run(*scene.root);
}

Rect VectorUtils::Bounds(const std::vector<Vector2>& points) {
    BoundsBuilder bounds;
    for (Vector2 p : points) {
        bounds.Add(p);
    }
    return bounds.ToRect();
}
