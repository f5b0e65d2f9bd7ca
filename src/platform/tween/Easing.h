// Easing curves: how a tween's progress (time fraction 0..1) maps to the fraction of the
// way between its start and end values. Every curve gives exactly 0 at 0 and 1 at 1;
// the Back curves overshoot in between. Leaves out: custom curves.
#pragma once

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

class Easing {
  public:
    // t outside 0..1 is clamped.
    static float Evaluate(Ease ease, float t);
};
