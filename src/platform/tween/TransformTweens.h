// Tweens of a Transform: scale, world and local position (whole or one axis), and world
// or local rotation the shortest way to the given Euler angles. Single-axis moves leave
// the other axes to whatever else moves the object meanwhile.
#pragma once

#include "platform/tween/Tween.h"

#include "platform/core/Vector3.h"

class Transform;

class TransformTweens {
  public:
    static Tween Scale(Transform* transform, Vector3 end, float duration);
    static Tween Scale(Transform* transform, float uniformEnd, float duration);
    static Tween Move(Transform* transform, Vector3 end, float duration);
    static Tween MoveX(Transform* transform, float end, float duration);
    static Tween MoveY(Transform* transform, float end, float duration);
    static Tween LocalMove(Transform* transform, Vector3 end, float duration);
    static Tween LocalMoveX(Transform* transform, float end, float duration);
    static Tween LocalMoveY(Transform* transform, float end, float duration);
    static Tween Rotate(Transform* transform, Vector3 endEulerDegrees, float duration);
    static Tween LocalRotate(Transform* transform, Vector3 endEulerDegrees, float duration);
};
