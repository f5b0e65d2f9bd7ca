// The operations the picture importer uses on a vector scene: approximate bounds of a
// node, the tessellation settings for a picture, tessellation into geometries, and the
// bounds of a point set.
#pragma once

#include "platform/core/Rect.h"
#include "platform/svg/Geometry.h"
#include "platform/svg/TessellationOptions.h"
#include "platform/svg/VectorScene.h"

#include <unordered_map>
#include <vector>

class VectorUtils {
  public:
    // Bounds of the node's shapes (control points, strokes not widened) in its parent's
    // space: for the scene root, in scene units. Empty nodes give a zero rectangle.
    static Rect ApproximateSceneNodeBounds(const SceneNode& node);

    // The importer's settings: size = max(width, height) / 100 / (targetResolution x
    // resolutionMultiplier) of the node's bounds; no step distance; cord deviation
    // max(0.01, 75 size); tangent angle max(0.1, 100 size); sampling step 0.01.
    static TessellationOptions ComputeTessellationOptions(const SceneNode& root,
                                                          float targetResolution = 20.0f,
                                                          float resolutionMultiplier = 1.0f);

    // Geometries in document order (depth first, shape order, a fill before its stroke).
    // Colours carry fill/stroke opacity times the opacities of the node chain.
    static std::vector<Geometry>
    TessellateScene(const VectorScene& scene, const TessellationOptions& options,
                    const std::unordered_map<const SceneNode*, float>& nodeOpacity);

    static Rect Bounds(const std::vector<Vector2>& points);
};
