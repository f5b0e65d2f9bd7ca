/*
 * Holds a graphic's colour state and gives derived classes the helpers that put rects and meshes
 * on the screen. The colour setters and the enable hooks bump SceneVersion, the setters only on a
 * real change. Both quad helpers first ask ScreenRectOf for an upright screen rect and hand that
 * to the renderer directly; otherwise they build a local quad and send it through DrawMesh, which
 * applies the object's matrix.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/SceneVersion.h"
#include "platform/render/RenderContext.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/VertexHelper.h"

#include <vector>

void Graphic::setColor(Color color) {
    if (color != color_) {
        color_ = color;
        SceneVersion::Bump();
    }
}

void Graphic::setTint(Color tint) {
    if (tint != tint_) {
        tint_ = tint;
        SceneVersion::Bump();
    }
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    const RectTransform* rt = rectTransform();
    return rt && RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint);
}

// Walks on to the top instead of stopping at the first match, so with nested canvases the
// outermost one wins.
Canvas* Graphic::canvas() const {
    Canvas* found = nullptr;
    for (const GameObject* g = gameObject(); g; g = g->ParentObject()) {
        if (auto* c = g->GetComponent<Canvas>()) {
            found = c;
        }
    }
    return found;
}

void Graphic::OnEnable() {
    SceneVersion::Bump();
}

void Graphic::OnDisable() {
    SceneVersion::Bump();
}

Color Graphic::DrawColor(float alpha) const {
    Color c = color_ * tint_;
    c.a *= alpha;
    return c;
}

void Graphic::DrawMesh(RenderContext& context, const VertexHelper& mesh, const Texture2D* texture) const {
    if (mesh.empty()) {
        return;
    }
    const Matrix4x4& m = transform()->localToWorldMatrix();
    // Works on a copy, so the caller's mesh stays in local space.
    std::vector<ScreenVertex> screen = mesh.vertices();
    for (ScreenVertex& v : screen) {
        v.position = m.MultiplyPoint3x4(Vector3(v.position)).xy();
    }
    context.DrawGeometry(screen, mesh.indices(), texture);
}

bool Graphic::ScreenRectOf(const Rect& local, Rect& screen) const {
    const Matrix4x4& m = transform()->localToWorldMatrix();
    // The off-diagonal terms must be exactly zero and both scales positive. A mirrored object with
    // x scale -1 fails here and takes the triangle path, as does a slight rotation.
    if (m.at(0, 1) != 0.0f || m.at(1, 0) != 0.0f || m.at(0, 0) <= 0.0f || m.at(1, 1) <= 0.0f) {
        return false;
    }
    Vector2 min = m.MultiplyPoint3x4(Vector3(local.xMin(), local.yMin(), 0.0f)).xy();
    Vector2 max = m.MultiplyPoint3x4(Vector3(local.xMax(), local.yMax(), 0.0f)).xy();
    screen = Rect::MinMaxRect(min.x, min.y, max.x, max.y);
    return true;
}

void Graphic::DrawTextureQuad(RenderContext& context, const Texture2D& texture, const Rect& local,
                              const Rect& uv, Color color) const {
    Rect screen;
    if (ScreenRectOf(local, screen)) {
        context.DrawTexture(texture, screen, color, uv);
        return;
    }
    VertexHelper quad;
    quad.AddQuad(local, uv, color);
    DrawMesh(context, quad, &texture);
}

void Graphic::SizeRectTo(Vector2 size) {
    if (RectTransform* rt = rectTransform()) {
        // The anchors must meet in one point first: between stretched anchors sizeDelta is added
        // to the anchored span instead of being the size itself.
        rt->setAnchorMax(rt->anchorMin());
        rt->setSizeDelta(size);
    }
}

void Graphic::FillPlain(RenderContext& context, const Rect& local, Color color) const {
    Rect screen;
    if (ScreenRectOf(local, screen)) {
        context.FillRect(screen, color);
        return;
    }
    VertexHelper quad;
    quad.AddQuad(local, {0, 0, 1, 1}, color);
    DrawMesh(context, quad, nullptr);
}
