// The vector scene an SVG document parses into: a root node whose transform maps document
// pixels to scene units, and the pixels-per-unit figure the tessellator measures its
// cord tolerance in.
#pragma once

#include "platform/svg/SceneNode.h"

#include <memory>

struct VectorScene {
    std::shared_ptr<SceneNode> root = std::make_shared<SceneNode>();
    float pixelsPerUnit = 1.0f;
};
