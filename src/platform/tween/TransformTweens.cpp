/*
 * Builds tweens that drive a Transform by handing Tween::To a getter, a setter and an end value.
 * The returned handle is already registered with the runner, so a caller may drop it and the tween
 * still plays. The lambdas hold the bare pointer; the Transform is also passed as the tween's
 * target, which is what stops the calls once it is destroyed. The pointer must not be null, since
 * the lambdas dereference it.
 */
#include "platform/tween/TransformTweens.h"

#include "platform/core/Transform.h"

Tween TransformTweens::Scale(Transform* t, Vector3 end, float duration) {
    return Tween::To<Vector3>(
        t, [t] { return t->localScale(); }, [t](const Vector3& v) { t->setLocalScale(v); }, end, duration);
}

Tween TransformTweens::Scale(Transform* t, float uniformEnd, float duration) {
    return Scale(t, Vector3(uniformEnd, uniformEnd, uniformEnd), duration);
}

Tween TransformTweens::Move(Transform* t, Vector3 end, float duration) {
    return Tween::To<Vector3>(
        t, [t] { return t->position(); }, [t](const Vector3& v) { t->setPosition(v); }, end, duration);
}

Tween TransformTweens::MoveX(Transform* t, float end, float duration) {
    return Tween::To<float>(
        t, [t] { return t->position().x; },
        [t](const float& x) {
            // The whole position is read afresh on each write, so MoveX and MoveY can overlap: if
            // MoveY has just set y to 3, writing x = 5 keeps that 3.
            Vector3 p = t->position();
            p.x = x;
            t->setPosition(p);
        },
        end, duration);
}

Tween TransformTweens::MoveY(Transform* t, float end, float duration) {
    return Tween::To<float>(
        t, [t] { return t->position().y; },
        [t](const float& y) {
            Vector3 p = t->position();
            p.y = y;
            t->setPosition(p);
        },
        end, duration);
}

Tween TransformTweens::LocalMove(Transform* t, Vector3 end, float duration) {
    return Tween::To<Vector3>(
        t, [t] { return t->localPosition(); }, [t](const Vector3& v) { t->setLocalPosition(v); }, end,
        duration);
}

Tween TransformTweens::LocalMoveX(Transform* t, float end, float duration) {
    return Tween::To<float>(
        t, [t] { return t->localPosition().x; },
        [t](const float& x) {
            Vector3 p = t->localPosition();
            p.x = x;
            t->setLocalPosition(p);
        },
        end, duration);
}

Tween TransformTweens::LocalMoveY(Transform* t, float end, float duration) {
    return Tween::To<float>(
        t, [t] { return t->localPosition().y; },
        [t](const float& y) {
            Vector3 p = t->localPosition();
            p.y = y;
            t->setLocalPosition(p);
        },
        end, duration);
}

Tween TransformTweens::Rotate(Transform* t, Vector3 endEulerDegrees, float duration) {
    // The angles become a quaternion once, here, and the turn takes the shorter arc: from no
    // rotation, an end of 270 degrees about one axis turns 90 the other way.
    return Tween::To<Quaternion>(
        t, [t] { return t->rotation(); }, [t](const Quaternion& q) { t->setRotation(q); },
        Quaternion::Euler(endEulerDegrees), duration);
}

Tween TransformTweens::LocalRotate(Transform* t, Vector3 endEulerDegrees, float duration) {
    return Tween::To<Quaternion>(
        t, [t] { return t->localRotation(); }, [t](const Quaternion& q) { t->setLocalRotation(q); },
        Quaternion::Euler(endEulerDegrees), duration);
}
