/*
 * Places, lays out and draws a root canvas. When enabled, a canvas with no Canvas above it joins
 * CanvasRegistry, whose overlays call UpdateIfChanged and then Draw; a nested canvas stays out,
 * and the root's walk reaches its graphics. Layout is gated by the SceneVersion counter: changes
 * bump it, and a canvas lays out again when the counter differs from the value stored at its last
 * update.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/SceneVersion.h"
#include "platform/device/Screen.h"
#include "platform/render/RenderContext.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/CanvasWalker.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace {
Vector2 ScreenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// Keeps RenderContext's clip in step with the walk's state, switching only on a change.
class ClipTracker {
  public:
    explicit ClipTracker(RenderContext& context) : context_(context) {}
    // The state's clip is already the intersection of the masks around the object, so the old rect
    // is replaced, not nested. Starting unclipped, it relies on the context having no clip when
    // Draw begins.
    void Apply(const CanvasWalker::State& state) {
        if (state.clipped == clipped_ && (!clipped_ || state.clip == clip_)) {
            return;
        }
        context_.ResetClip();
        if (state.clipped) {
            context_.PushClipRect(state.clip);
        }
        clipped_ = state.clipped;
        clip_ = state.clip;
    }

  private:
    RenderContext& context_;
    bool clipped_ = false;
    Rect clip_;
};
} // namespace

Canvas::~Canvas() {
    // The registry holds raw pointers, so a canvas still registered must leave before it dies.
    if (registered_) {
        CanvasRegistry::Remove(this);
    }
}

void Canvas::setSortingOrder(int order) {
    if (order == sortingOrder_) {
        return;
    }
    // Stored before Reorder, which reads the new order to pick the overlay to add and the ones to
    // drop.
    sortingOrder_ = order;
    if (registered_) {
        CanvasRegistry::Reorder(this);
    }
    SceneVersion::Bump();
}

float Canvas::scaleFactor() const {
    // Enabled, not awake: the scene builders read the scale before anything wakes, so art is
    // drawn once at its final size.
    const auto* scaler = GetComponent<CanvasScaler>();
    return scaler && scaler->enabled() ? scaler->ComputeScaleFactor(ScreenSize()) : 1.0f;
}

bool Canvas::isRootCanvas() const {
    for (const GameObject* g = gameObject()->ParentObject(); g; g = g->ParentObject()) {
        if (g->GetComponent<Canvas>()) {
            return false;
        }
    }
    return true;
}

// Measures from the screen's centre, then divides by the scale: on a 960-pixel-high screen at
// scale 0.5, an area starting at y = 40 gives (40 - 480) / 0.5 = -880.
Rect Canvas::safeArea() const {
    float s = scaleFactor();
    Rect area = Screen::safeArea();
    Vector2 centre = ScreenSize() * 0.5f;
    return {(area.x - centre.x) / s, (area.y - centre.y) / s, area.width / s, area.height / s};
}

void Canvas::UpdatePlacement() {
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas()) {
        return;
    }
    float s = scaleFactor();
    Vector2 screen = ScreenSize();
    // Scale and size cancel out, so the rect covers the screen: 540 x 960 pixels at scale 0.5
    // gives 1080 x 1920 units, centred on pixel (270, 480).
    rt->setLocalScale({s, s, 1.0f});
    rt->setAnchors(Vector2::zero(), Vector2::zero());
    rt->setPivot({0.5f, 0.5f});
    rt->setSizeDelta(screen / s);
    rt->setAnchoredPosition(screen * 0.5f);
}

void Canvas::UpdateIfChanged() {
    if (updatedVersion_ != SceneVersion::Current()) {
        ForceUpdate();
    }
}

void Canvas::ForceUpdate() {
    UpdatePlacement();
    if (RectTransform* rt = rectTransform()) {
        LayoutRebuilder::Rebuild(*rt);
    }
    // Read after the work, so bumps made while placing and laying out don't count as a new change.
    updatedVersion_ = SceneVersion::Current();
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* canvas : CanvasRegistry::CanvasesInDrawOrder()) {
        canvas->ForceUpdate();
    }
}

void Canvas::Draw(RenderContext& context) {
    if (!isActiveAndEnabled()) {
        return;
    }
    ClipTracker clip(context);
    CanvasWalker::Walk(*gameObject(), [&](GameObject& object, const CanvasWalker::State& state) {
        if (state.alpha <= 0.0f) {
            // Returning false skips the children too, not just this object's graphics.
            return false;
        }
        for (const auto& component : object.components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic && graphic->isActiveAndEnabled()) {
                clip.Apply(state);
                graphic->Draw(context, state.alpha);
            }
        }
        return true;
    });
    context.ResetClip();
}

void Canvas::OnEnable() {
    // Decided once per enable and remembered, so OnDisable and the destructor undo exactly what
    // was done here.
    registered_ = isRootCanvas();
    if (registered_) {
        CanvasRegistry::Add(this);
        ForceUpdate();
    }
    SceneVersion::Bump();
}

void Canvas::OnDisable() {
    if (registered_) {
        CanvasRegistry::Remove(this);
        registered_ = false;
    }
    SceneVersion::Bump();
}

void Canvas::LateUpdate() {
    if (registered_) {
        UpdateIfChanged();
    }
}
