/*
 * Keeps the list of registered canvases and one render overlay per sorting order among them. An
 * overlay's callback goes through DrawOrder, which brings each canvas of its order up to date and
 * draws it. Adding, removing or reordering a canvas adjusts the overlays to match the orders in
 * use.
 */
#include "platform/ui/CanvasRegistry.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderContext.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"

#include <algorithm>

namespace {
// Scene index, then the sibling indices from the root down: hierarchy order.
std::vector<int> HierarchyKey(const Canvas& canvas) {
    std::vector<int> key;
    for (const Transform* t = canvas.transform(); t; t = t->parent()) {
        key.push_back(t->GetSiblingIndex());
    }
    key.push_back(Engine::Instance().SceneIndex(canvas.gameObject()->scene()));
    std::reverse(key.begin(), key.end());
    return key;
}
} // namespace

void CanvasRegistry::Add(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) {
        canvases_.push_back(canvas);
    }
    EnsureOverlay(canvas->sortingOrder());
}

void CanvasRegistry::Remove(Canvas* canvas) {
    // Erased before the overlays are checked, so a canvas being destroyed is not read again and
    // its order no longer counts as used.
    canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), canvas), canvases_.end());
    DropUnusedOverlays();
}

void CanvasRegistry::Reorder(Canvas* canvas) {
    EnsureOverlay(canvas->sortingOrder());
    DropUnusedOverlays();
}

std::vector<Canvas*> CanvasRegistry::CanvasesInDrawOrder() {
    std::vector<std::pair<std::vector<int>, Canvas*>> keyed;
    for (Canvas* c : canvases_) {
        std::vector<int> key = HierarchyKey(*c);
        // The sorting order goes in front and outweighs the hierarchy: {1, 0, 0} draws after {0,
        // 0, 5}. Vectors compare element by element.
        key.insert(key.begin(), c->sortingOrder());
        keyed.emplace_back(std::move(key), c);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Canvas*> out;
    for (auto& [key, canvas] : keyed) {
        out.push_back(canvas);
    }
    return out;
}

// Copies the orders out and empties the map first, because EnsureOverlay skips an order that still
// has an entry, even one whose overlay the renderer has dropped.
void CanvasRegistry::ReattachOverlays() {
    std::vector<int> orders;
    for (const auto& [order, id] : overlays_) {
        RenderSystem::Instance().RemoveOverlay(id);
        orders.push_back(order);
    }
    overlays_.clear();
    for (int order : orders) {
        EnsureOverlay(order);
    }
}

void CanvasRegistry::DrawOrder(int order, RenderContext& context) {
    for (Canvas* canvas : CanvasesInDrawOrder()) {
        if (canvas->sortingOrder() == order) {
            // Laid out just before drawing, so changes made since the canvas's LateUpdate still
            // show in this frame.
            canvas->UpdateIfChanged();
            canvas->Draw(context);
            context.ResetClip();
        }
    }
}

void CanvasRegistry::EnsureOverlay(int order) {
    if (overlays_.count(order) == 0) {
        // The callback captures the order, not a canvas, so canvases can come and go while the
        // overlay stays.
        overlays_[order] = RenderSystem::Instance().AddOverlay(
            order, [order](RenderContext& context) { DrawOrder(order, context); });
    }
}

void CanvasRegistry::DropUnusedOverlays() {
    for (auto it = overlays_.begin(); it != overlays_.end();) {
        bool used = std::any_of(canvases_.begin(), canvases_.end(),
                                [order = it->first](const Canvas* c) { return c->sortingOrder() == order; });
        if (used) {
            ++it;
        } else {
            RenderSystem::Instance().RemoveOverlay(it->second);
            it = overlays_.erase(it);
        }
    }
}
