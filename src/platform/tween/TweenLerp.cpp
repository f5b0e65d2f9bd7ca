/*
 * Blends two rotations along the arc between them at an even turning rate, with a normalized
 * straight blend when they nearly coincide.
 */
#include "platform/tween/TweenLerp.h"

#include <cmath>

Quaternion TweenLerp::Interpolate(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion to = b;
    float cosTheta = Quaternion::Dot(a, b);
    if (cosTheta < 0.0f) { // q and -q are the same rotation: go the short way round
        to = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    // Near 1 the angle and its sine approach zero, and the divisions below would lose precision or
    // divide by zero.
    if (cosTheta > 0.9995f) {
        return Quaternion{a.x + (to.x - a.x) * t, a.y + (to.y - a.y) * t, a.z + (to.z - a.z) * t,
                          a.w + (to.w - a.w) * t}
            .normalized();
    }
    const float theta = std::acos(cosTheta);
    const float sa = std::sin((1.0f - t) * theta) / std::sin(theta);
    const float sb = std::sin(t * theta) / std::sin(theta);
    return Quaternion{a.x * sa + to.x * sb, a.y * sa + to.y * sb, a.z * sa + to.z * sb, a.w * sa + to.w * sb}
        .normalized();
}
