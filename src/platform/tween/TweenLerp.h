// Interpolation of the value types tweens animate. t is not clamped, so easing curves
// that overshoot (Back) overshoot the value too. Rotations take the shortest way.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

class TweenLerp {
  public:
    static float Interpolate(const float& a, const float& b, float t) { return a + (b - a) * t; }
    static Vector2 Interpolate(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
    static Vector3 Interpolate(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
    static Color Interpolate(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    static Quaternion Interpolate(const Quaternion& a, const Quaternion& b, float t);
};
