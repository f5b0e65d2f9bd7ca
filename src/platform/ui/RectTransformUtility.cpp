/*
 * Converts points between screen pixels and a rect's own space by way of the rect's local-to-world
 * matrix. The hit test builds on the inverse conversion and asks rect() about the result.
 */
#include "platform/ui/RectTransformUtility.h"

#include "platform/ui/RectTransform.h"

#include <cmath>

// localPoint is written only on success, so a caller's starting value survives a false return.
bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Vector2& localPoint) {
    const Matrix4x4& m = rect.localToWorldMatrix();
    // The 2-D part of the affine map; a flat rect has no inverse.
    float a = m.at(0, 0);
    float b = m.at(0, 1);
    float c = m.at(1, 0);
    float d = m.at(1, 1);
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) {
        return false;
    }
    // Take off the translation, then apply the inverse 2x2 matrix. With scale 2 and translation x
    // 100, screen x 140 gives 40, then 20.
    float px = screenPoint.x - m.at(0, 3);
    float py = screenPoint.y - m.at(1, 3);
    localPoint = {(d * px - b * py) / det, (-c * px + a * py) / det};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) {
        return false;
    }
    Rect r = rect.rect();
    return r.Contains(local);
}

Vector2 RectTransformUtility::LocalPointToScreenPoint(const RectTransform& rect, Vector2 localPoint) {
    return rect.TransformPoint(Vector3(localPoint)).xy();
}
