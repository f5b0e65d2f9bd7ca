// What an SVG import gives back: the scene, the nodes of elements that had an id, and the
// opacity of every node whose opacity is not 1 (the tessellator multiplies them down a chain).
#pragma once

#include "platform/svg/VectorScene.h"

#include <string>
#include <unordered_map>

struct SvgSceneInfo {
    VectorScene scene;
    std::unordered_map<std::string, SceneNode*> nodeIDs;
    std::unordered_map<const SceneNode*, float> nodeOpacity;
};
