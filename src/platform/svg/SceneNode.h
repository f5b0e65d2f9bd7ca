// A node of the vector scene: a transform to its parent's space, the shapes drawn in its
// own space and its child nodes (shared so that pointers to nodes stay valid).
#pragma once

#include "platform/svg/Matrix2D.h"
#include "platform/svg/Shape.h"

#include <memory>
#include <vector>

struct SceneNode {
    Matrix2D transform;
    std::vector<Shape> shapes;
    std::vector<std::shared_ptr<SceneNode>> children;
};
