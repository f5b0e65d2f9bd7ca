// Navigates the open picture: a pinch scales the picture root about the fingers between
// 1x and 7x, a pan or fling moves a target that the root follows with frame-rate
// independent smoothing, and the pan is clamped so that the picture (enlarged by a margin
// that shrinks with the zoom) always covers the world square around the origin.
#pragma once

#include "data/VelSingleMono.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "tutorial/GuidedScreen.h"

class Camera;

class CGameMain : public VelSingleMono<CGameMain> {
  public:
    Ref<GameObject> neonRoot;
    Ref<Camera> myCamera;
    Vector3 rectLeftTop;
    Vector3 rectRightBottom;
    Vector3 v3LT;
    Vector3 v3RB;
    Vector3 moveToTargetV3;
    Vector3 oldWantTo;
    bool lerpMove = true;
    float lerpexp = 100.0f;
    float maxsize = 7.0f;
    static constexpr float moverangeadd = 1.1f;
    static constexpr float moverangemin = 1.0f;
    Vector3 move0;
    Vector3 movepos0;
    Vector3 movepos;
    Sequence sequenceScale;
    Sequence sequenceMove;

    // The tutorial's guide types that have an animation.
    static constexpr int kGuideZoom = GuidedScreen::kGuideZoom;
    static constexpr int kGuideMove = GuidedScreen::kGuideMove;
    static constexpr int kGuideDownBoard = GuidedScreen::kGuideDownBoard;

    void Start() override;
    void LateUpdate() override;

    void MoveTargetNow(Vector3 pos);
    // Zooms by `scale` about a screen point (pixels, origin bottom-left).
    void scaleTarget(float scale, Vector3 scaleFoucus);
    // Pans by a step in screen pixels; mvx / mvy tell whether that axis met its limit.
    bool moveTarget(Vector3 move, bool& mvx, bool& mvy);
    // The nearest position to `pos` that the pan limits allow the picture root at `scale`.
    Vector3 ClampToPanLimits(Vector3 pos, float scale) const;
    // Flies the picture root to `pos` at `scale` (eased, over `duration` seconds), ending
    // within the pan limits and the zoom range; a later flight replaces it.
    void FlyTo(Vector3 pos, float scale, float duration);
    bool flying() const { return flight_.IsPlaying(); }
    static Vector3 SuperSmoothLerp(Vector3 x0, Vector3 y0, Vector3 yt, float t, float k);
    // Plays the tutorial's demonstration of a gesture on the picture or the camera.
    void GamingGuideAnim(int _guideType);

  private:
    void UpdatePanMove();
    Tween flight_;
    void sureScale();
};
