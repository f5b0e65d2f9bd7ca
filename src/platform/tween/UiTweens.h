// Tweens of user-interface targets: a RectTransform's anchored position (whole or one
// axis), a graphic's colour or alpha (images, raw images, texts) and a canvas group's
// alpha. A fade changes only the alpha, leaving the colour channels to the scene.
#pragma once

#include "platform/tween/Tween.h"

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"

class CanvasGroup;
class Graphic;
class RectTransform;

class UiTweens {
  public:
    static Tween AnchorPos(RectTransform* rect, Vector2 end, float duration);
    static Tween AnchorPosX(RectTransform* rect, float end, float duration);
    static Tween AnchorPosY(RectTransform* rect, float end, float duration);
    static Tween ColorTo(Graphic* graphic, Color end, float duration);
    static Tween Fade(Graphic* graphic, float endAlpha, float duration);
    static Tween Fade(CanvasGroup* group, float endAlpha, float duration);
};
