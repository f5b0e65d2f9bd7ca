/*
 * Builds a star of separate wedges as one mesh and submits it, rebuilding everything on each Draw.
 * Each ray is a solid triangle from the rect's centre, with a SoftEdge band along each of its
 * three sides. Positions are in the rect's own units, so the band width is first converted from
 * screen pixels through the transform's scale.
 */
#include "completion/StarRays.h"

#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VertexHelper.h"

#include <algorithm>
#include <cmath>

namespace {
Vector2 Direction(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

// A band along the edge a-b, `width` outwards along `out`: opaque on the edge, clear
// outside.
void SoftEdge(VertexHelper& mesh, Vector2 a, Vector2 b, Vector2 out, float width, Color color) {
    Color clear = color;
    clear.a = 0.0f;
    int32_t a0 = mesh.AddVert(a, color);
    int32_t b0 = mesh.AddVert(b, color);
    int32_t b1 = mesh.AddVert(b + out * width, clear);
    int32_t a1 = mesh.AddVert(a + out * width, clear);
    mesh.AddTriangle(a0, b0, b1);
    mesh.AddTriangle(a0, b1, a1);
}
} // namespace

void StarRays::Draw(RenderContext& context, float alpha) {
    Color color = DrawColor(alpha);
    RectTransform* rt = rectTransform();
    if (color.a <= 0.0f || !rt) {
        return;
    }
    Rect rect = rt->rect();
    Vector2 centre = rect.center();
    float reach = std::min(rect.width, rect.height) * 0.5f * kReach;
    // Layout units per screen pixel, from the transform's scale.
    const Matrix4x4& m = transform()->localToWorldMatrix();
    // The length of the transformed x axis, which turning does not change: at scale 2 and 30
    // degrees the entries are about 1.73 and 1, giving 2, so the edge becomes 1.25 / 2 = 0.625
    // units.
    float pixelsPerUnit = std::hypot(m.at(0, 0), m.at(1, 0));
    if (reach <= 0.0f || pixelsPerUnit <= 0.0f) {
        return;
    }
    float edge = kEdgePixels / pixelsPerUnit;
    float half = kHalfWidthDegrees * Mathf::Deg2Rad;

    VertexHelper mesh;
    for (int i = 0; i < kRays; ++i) {
        // Rays start 30 degrees apart and each spans 10, leaving gaps of 20.
        float angle = static_cast<float>(i) * 2.0f * Mathf::PI / static_cast<float>(kRays);
        Vector2 left = centre + Direction(angle + half) * reach;
        Vector2 right = centre + Direction(angle - half) * reach;
        mesh.AddTriangle(mesh.AddVert(centre, color), mesh.AddVert(right, color), mesh.AddVert(left, color));
        // A quarter turn away from the ray points out of the wedge: for ray 0 the sides lie at 5
        // and -5 degrees, their bands face 95 and -95.
        SoftEdge(mesh, centre, left, Direction(angle + half + Mathf::PI * 0.5f), edge, color);
        SoftEdge(mesh, centre, right, Direction(angle - half - Mathf::PI * 0.5f), edge, color);
        SoftEdge(mesh, right, left, Direction(angle), edge, color);
    }
    DrawMesh(context, mesh, nullptr);
}
