// One layer's view of a parsed picture: the layer's group and the background group, whose
// direct children are whitened so that they give every layer the picture's bounds while
// drawing nothing. Every other top-level group is left out. The document itself is not
// changed, so one parse serves all six layers.
#pragma once

#include "platform/svg/SvgSceneInfo.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct LayerScene {
    VectorScene scene;
    std::unordered_map<const SceneNode*, float> nodeOpacity;

    // Null (after an error line) when a direct child of the background has a shape without
    // a solid fill, which the picture format does not allow.
    static std::optional<LayerScene> Build(const SvgSceneInfo& document, const std::string& layerId,
                                           const std::string& backgroundId);

  private:
    static std::shared_ptr<SceneNode> WhitenedCopy(const SceneNode& background);
};
