/*
 * Cuts a parsed document down to what one layer draws. Build walks the root's direct children in
 * document order, shares the layer's group as it is and puts a whitened copy in place of the
 * background. Opacities are keyed by node address, so shared nodes still find their entries while
 * copied ones do not.
 */
#include "picture/LayerScene.h"

#include "platform/core/Debug.h"

namespace {
SceneNode* FindNode(const SvgSceneInfo& document, const std::string& id) {
    auto it = document.nodeIDs.find(id);
    return it == document.nodeIDs.end() ? nullptr : it->second;
}
} // namespace

std::shared_ptr<SceneNode> LayerScene::WhitenedCopy(const SceneNode& background) {
    auto copy = std::make_shared<SceneNode>(background);
    // Copying a node copies only the pointers to its children, so each direct child is cloned
    // before it is painted. Deeper descendants stay shared and keep their colours.
    for (auto& child : copy->children) {
        auto whitened = std::make_shared<SceneNode>(*child);
        for (Shape& shape : whitened->shapes) {
            if (!shape.fill) {
                Debug::LogError(
                    "SvgImport: a shape of the \"bg\" group has no solid fill; the picture cannot be "
                    "imported");
                return nullptr;
            }
            shape.fill->color = Color::white();
            shape.fill->opacity = 1.0f;
        }
        child = std::move(whitened);
    }
    return copy;
}

std::optional<LayerScene> LayerScene::Build(const SvgSceneInfo& document, const std::string& layerId,
                                            const std::string& backgroundId) {
    const SceneNode* layer = FindNode(document, layerId);
    const SceneNode* background = FindNode(document, backgroundId);
    const SceneNode& root = *document.scene.root;

    LayerScene out;
    out.scene.pixelsPerUnit = document.scene.pixelsPerUnit;
    out.scene.root = std::make_shared<SceneNode>();
    out.scene.root->transform = root.transform;
    out.scene.root->shapes = root.shapes;
    // Whitened copies keep opacity 1 (no entry): they must stay pure white.
    out.nodeOpacity = document.nodeOpacity;
    for (const auto& child : root.children) {
        // This test comes first so that the background's own layer, where both ids match, keeps
        // its real colours.
        if (child.get() == layer) {
            out.scene.root->children.push_back(child);
        } else if (child.get() == background) {
            auto whitened = WhitenedCopy(*child);
            if (!whitened) {
                return std::nullopt;
            }
            out.scene.root->children.push_back(std::move(whitened));
        }
    }
    // The new root has a new address, so the old root's opacity must be entered again under it.
    if (auto it = out.nodeOpacity.find(&root); it != out.nodeOpacity.end()) {
        out.nodeOpacity[out.scene.root.get()] = it->second;
    }
    return out;
}
