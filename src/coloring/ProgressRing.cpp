/*
 * Builds a ring from triangles anew on each draw. The setters store a value and bump the scene
 * version only when it differs from the stored one. Draw scales the track's alpha, lays the full
 * track first and the filled arc over it, and DrawArc turns rect, thickness and local-to-world
 * matrix into the vertices of one arc.
 */
#include "coloring/ProgressRing.h"

#include "platform/core/Matrix4x4.h"
#include "platform/core/SceneVersion.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderContext.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

void ProgressRing::setFraction(float fraction) {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    // Compared after clamping, so 1.2 following 1.0 counts as no change.
    if (fraction != fraction_) {
        fraction_ = fraction;
        SceneVersion::Bump();
    }
}

void ProgressRing::setThickness(float thickness) {
    if (thickness != thickness_) {
        thickness_ = thickness;
        SceneVersion::Bump();
    }
}

void ProgressRing::setTrackColor(Color color) {
    if (!(color == trackColor_)) {
        trackColor_ = color;
        SceneVersion::Bump();
    }
}

void ProgressRing::Draw(RenderContext& context, float alpha) {
    Color color = DrawColor(alpha);
    Color track = trackColor_;
    track.a *= alpha;
    if (track.a > 0.0f) {
        DrawArc(context, 0.0f, 1.0f, track);
    }
    if (color.a > 0.0f && fraction_ > 0.0f) {
        DrawArc(context, 0.0f, fraction_, color);
    }
}

// The arc from `from` to `to` (fractions of a turn, clockwise from the top).
void ProgressRing::DrawArc(RenderContext& context, float from, float to, Color color) const {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) {
        return;
    }
    Rect rect = rt->rect();
    Vector2 centre = rect.center();
    float outer = std::min(rect.width, rect.height) / 2.0f;
    // A thickness beyond the radius gives a full disc instead of a negative inner radius.
    float inner = std::max(outer - thickness_, 0.0f);
    // A quarter arc gets 16 segments; the minimum of one keeps the division by segments below
    // valid.
    int segments = std::max(1, static_cast<int>(std::ceil((to - from) * kSegments)));
    const Matrix4x4& m = transform()->localToWorldMatrix();
    std::vector<ScreenVertex> vertices;
    std::vector<int32_t> indices;
    for (int i = 0; i <= segments; ++i) {
        float turn = from + (to - from) * static_cast<float>(i) / static_cast<float>(segments);
        // Turn 0 gives 90 degrees (up) and turn 0.25 gives 0 (right), so growing turns run
        // clockwise.
        float angle = std::numbers::pi_v<float> / 2.0f - turn * 2.0f * std::numbers::pi_v<float>;
        Vector2 direction{std::cos(angle), std::sin(angle)};
        for (float radius : {outer, inner}) {
            Vector2 local = centre + direction * radius;
            vertices.push_back({m.MultiplyPoint3x4(Vector3(local.x, local.y, 0.0f)).xy(), color, {}});
        }
        if (i > 0) {
            // The last four vertices are previous outer, previous inner, new outer, new inner; two
            // triangles join them.
            int32_t base = static_cast<int32_t>(vertices.size()) - 4;
            indices.insert(indices.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
        }
    }
    context.DrawGeometry(vertices, indices);
}
