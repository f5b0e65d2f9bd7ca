/*
 * Gestures write to moveToTargetV3, and LateUpdate moves the picture root towards it once a frame.
 * oldWantTo holds the starting point of that frame's smoothing, so code that places the root
 * directly also sets both fields; otherwise the next LateUpdate would pull the picture back. Pinch
 * and flight set the root's scale at once, while a pan changes the target and leaves the root to
 * follow. Start must run before a pan or flight, because the limits are computed from the corners
 * it sets.
 */
#include "coloring/CGameMain.h"

#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>

// rectLeftTop and rectRightBottom are corners of the world square to keep covered; v3LT and v3RB
// are the picture's corners in the root's local space. The values match, so at scale 1 and at the
// origin the bare picture just fills the square, and the freedom to pan comes from the margin
// factor.
void CGameMain::Start() {
    rectLeftTop = {-2.5f, 2.5f, 0.0f};
    rectRightBottom = {2.5f, -2.5f, 0.0f};
    v3LT = {-2.5f, 2.5f, 0.0f};
    v3RB = {2.5f, -2.5f, 0.0f};
}

void CGameMain::LateUpdate() {
    UpdatePanMove();
    sureScale();
}

// Leaves the root where it is. With both fields equal, the smoothing reduces to pos + (root - pos)
// * exp(-f), so a root already standing at pos stays still.
void CGameMain::MoveTargetNow(Vector3 pos) {
    moveToTargetV3 = pos;
    oldWantTo = pos;
}

void CGameMain::scaleTarget(float scale, Vector3 scaleFoucus) {
    if (!neonRoot || !myCamera) {
        return;
    }
    Transform* root = neonRoot->transform();
    Vector3 p = root->position();
    // ScreenToWorldPoint needs a depth; the root's distance from the camera along z puts the focus
    // on the picture's plane.
    float d = std::fabs(p.z - myCamera->transform()->position().z);
    Vector3 focus = myCamera->ScreenToWorldPoint({scaleFoucus.x, scaleFoucus.y, d});
    // The point of the picture under the fingers, taken in local space before the scale changes.
    Vector3 local = root->InverseTransformPoint(focus);

    Vector3 s = root->localScale() * scale;
    if (s.x < 1.0f) {
        s = Vector3::one();
    } else if (s.x > maxsize) {
        s = Vector3::one() * maxsize;
    }
    root->setLocalScale(s);
    // After the scaling the same local point lies elsewhere in the world; shifting the root by the
    // difference brings it back under the fingers.
    Vector3 moved = p + (focus - root->TransformPoint(local));
    moveToTargetV3 = moved;
    root->setPosition(moved);
    oldWantTo = moved;
}

// Converts the screen step to a world step at the picture's depth, then tests each axis
// separately, so a pan stopped at the side can still slide up or down. Returns true when both axes
// met a limit or there is nothing to pan.
bool CGameMain::moveTarget(Vector3 move, bool& mvx, bool& mvy) {
    mvx = false;
    mvy = false;
    if (!neonRoot || !myCamera) {
        return true;
    }
    Transform* root = neonRoot->transform();
    float d = std::fabs(moveToTargetV3.z - myCamera->transform()->position().z);
    move0.z = d;
    movepos0 = myCamera->ScreenToWorldPoint(move0);
    movepos = myCamera->ScreenToWorldPoint({move.x, move.y, d});
    Vector3 delta = movepos - movepos0;

    // The margin factor falls as the zoom grows: 2.1 at scale 1, 1.55 at scale 2.
    float m = moverangeadd / root->localScale().x + moverangemin;
    Vector3 lt = root->TransformPoint(v3LT * m);
    Vector3 rb = root->TransformPoint(v3RB * m);
    Vector3 ltAfter = lt + delta;
    Vector3 rbAfter = rb + delta;

    Vector3 target = moveToTargetV3;
    // At scale 1 with root and target at the origin, lt.x is -2.5 * 2.1 = -5.25. A step of 3 would
    // take it to -2.25, past -2.5, so the target stops at 0 - (-5.25 + 2.5) = 2.75, where the left
    // edge meets the square's.
    if (ltAfter.x > rectLeftTop.x) {
        target.x = moveToTargetV3.x - (lt.x - rectLeftTop.x);
        mvx = true;
    } else if (rbAfter.x < rectRightBottom.x) {
        target.x = moveToTargetV3.x - (rb.x - rectRightBottom.x);
        mvx = true;
    } else {
        target.x = moveToTargetV3.x + delta.x;
    }
    if (ltAfter.y < rectLeftTop.y) {
        target.y = moveToTargetV3.y - (lt.y - rectLeftTop.y);
        mvy = true;
    } else if (rbAfter.y > rectRightBottom.y) {
        target.y = moveToTargetV3.y - (rb.y - rectRightBottom.y);
        mvy = true;
    } else {
        target.y = moveToTargetV3.y + delta.y;
    }
    moveToTargetV3 = {target.x, target.y, 0.0f};
    return mvx && mvy;
}

Vector3 CGameMain::ClampToPanLimits(Vector3 pos, float scale) const {
    // The enlarged picture (margin factor 1.1 / scale + 1) must cover the world square.
    float m = moverangeadd / scale + moverangemin;
    // m * scale equals 1.1 + scale, so x and y may range over ±2.5 * (scale + 0.1): ±2.75 at scale
    // 1, ±5.25 at scale 2. std::clamp needs min <= max, which holds for the scales of 1 and more
    // that FlyTo passes.
    float minX = rectRightBottom.x - v3RB.x * m * scale;
    float maxX = rectLeftTop.x - v3LT.x * m * scale;
    float minY = rectLeftTop.y - v3LT.y * m * scale;
    float maxY = rectRightBottom.y - v3RB.y * m * scale;
    return {std::clamp(pos.x, minX, maxX), std::clamp(pos.y, minY, maxY), pos.z};
}

void CGameMain::FlyTo(Vector3 pos, float scale, float duration) {
    if (!neonRoot) {
        return;
    }
    Transform* root = neonRoot->transform();
    // The scale is clamped first because the pan limits depend on it.
    float endScale = std::clamp(scale, 1.0f, maxsize);
    Vector3 end = ClampToPanLimits({pos.x, pos.y, root->position().z}, endScale);
    Vector3 start = root->position();
    float startScale = root->localScale().x;
    flight_.Kill();
    Ref<GameObject> target = neonRoot;
    // One progress value from 0 to 1 drives both scale and position, which keeps them in step. The
    // target reference is checked at each step in case the root is gone before the flight ends.
    flight_ = Tween::To<float>(
        neonRoot.get(), [] { return 0.0f; },
        [this, target, start, end, startScale, endScale](const float& t) {
            if (!target) {
                return;
            }
            Transform* rootTransform = target->transform();
            float s = startScale + (endScale - startScale) * t;
            rootTransform->setLocalScale({s, s, s});
            Vector3 at = start + (end - start) * t;
            rootTransform->setPosition(at);
            // Keeps the pan target on the flight path, so LateUpdate does not drag the root away
            // between steps.
            MoveTargetNow(at);
        },
        1.0f, duration);
    flight_.SetEase(Ease::InOutQuad);
}

// Exact solution for a follower at x0 that chases a target moving evenly from y0 to yt, closing in
// at rate t over k seconds; this makes the result independent of the frame rate. With x0 = y0 = 0,
// yt = 1 and f = 1, a is 1, b is 0 and the result is exp(-1), about 0.37.
Vector3 CGameMain::SuperSmoothLerp(Vector3 x0, Vector3 y0, Vector3 yt, float t, float k) {
    float f = t * k;
    // A frame of zero length leaves the follower in place and avoids the division by f below.
    if (f <= 0.0f) {
        return x0;
    }
    Vector3 a = (x0 - y0) + (yt - y0) / f;
    Vector3 b = yt - (yt - y0) / f;
    return b + a * std::exp(-f);
}

void CGameMain::UpdatePanMove() {
    if (!neonRoot) {
        return;
    }
    Transform* root = neonRoot->transform();
    Vector3 next =
        lerpMove ? SuperSmoothLerp(root->position(), oldWantTo, moveToTargetV3, lerpexp, Time::deltaTime())
                 : moveToTargetV3;
    root->setPosition(next);
    // Stores the position reached, not the target, so the next frame's smoothing starts from where
    // the root stands.
    oldWantTo = root->position();
}

void CGameMain::sureScale() {
    if (!neonRoot) {
        return;
    }
    Transform* root = neonRoot->transform();
    Vector3 s = root->localScale();
    // The zoom and pan code reads x alone as the scale, so x wins when the axes differ.
    if (s.x != s.y) {
        root->setLocalScale({s.x, s.x, s.x});
    }
}

void CGameMain::GamingGuideAnim(int _guideType) {
    if (!neonRoot || !myCamera) {
        return;
    }
    Transform* root = neonRoot->transform();
    Transform* camera = myCamera->transform();
    switch (_guideType) {
    case kGuideZoom:
        sequenceScale = Sequence::Create();
        // Takes 2.2 seconds in all: settle at 1, grow to 1.5, hold for 0.7, return to 1.
        sequenceScale.Append(TransformTweens::Scale(root, 1.0f, 0.15f))
            .Append(TransformTweens::Scale(root, 1.5f, 0.675f))
            .AppendInterval(0.7f)
            .Append(TransformTweens::Scale(root, 1.0f, 0.675f));
        break;
    case kGuideMove:
        if (sequenceScale.IsPlaying()) {
            sequenceScale.Kill();
        }
        // A zoom cut short may have left the scale between 1 and 1.5.
        root->setLocalScale(Vector3::one());
        sequenceMove = Sequence::Create();
        // Moves the camera rather than the root, so the pan target stays untouched. Both sweeps
        // run at 2 units a second: 1.3 in 0.65, then 2.6 in 1.3.
        sequenceMove.Append(TransformTweens::MoveX(camera, 0.0f, 0.4f))
            .Append(TransformTweens::MoveX(camera, 1.3f, 0.65f))
            .Append(TransformTweens::MoveX(camera, -1.3f, 1.3f))
            .Append(TransformTweens::MoveX(camera, 0.0f, 1.0f));
        break;
    case kGuideDownBoard:
        if (sequenceScale.IsPlaying()) {
            sequenceScale.Kill();
        }
        if (sequenceMove.IsPlaying()) {
            sequenceMove.Kill();
        }
        // Puts the camera back at the centre, wherever the sweep left it.
        camera->setLocalPosition({0.0f, 0.0f, -80.0f});
        break;
    default:
        break;
    }
}
