/*
 * Checks the easing curves from three sides: the exact ends and the clamping of the curves in
 * kAll, known values between the ends, and the overshoot of the Back curves. The checks call
 * Easing::Evaluate directly, with no engine or clock, and the loops over curves trace the enum
 * number so that a failure names its curve.
 */
#include "platform/tween/Easing.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// The end checks cover only the curves listed here, so a new Ease value needs its own entry.
constexpr Ease kAll[] = {
    Ease::Linear,     Ease::InSine,   Ease::OutSine,   Ease::InOutSine,  Ease::InQuad,  Ease::OutQuad,
    Ease::InOutQuad,  Ease::InCubic,  Ease::OutCubic,  Ease::InOutCubic, Ease::InQuart, Ease::OutQuart,
    Ease::InOutQuart, Ease::InExpo,   Ease::OutExpo,   Ease::InOutExpo,  Ease::InBack,  Ease::OutBack,
    Ease::InOutBack,  Ease::InBounce, Ease::OutBounce, Ease::InOutBounce};

struct Point {
    Ease ease;
    float t;
    float value;
};
} // namespace

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    for (Ease e : kAll) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_EQ(Easing::Evaluate(e, 0.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(e, 1.0f), 1.0f);
        EXPECT_EQ(Easing::Evaluate(e, -0.5f), 0.0f) << "clamped";
        EXPECT_EQ(Easing::Evaluate(e, 1.5f), 1.0f) << "clamped";
        // No jump just inside the ends (a curve that forgot its offset would show one).
        EXPECT_NEAR(Easing::Evaluate(e, 0.999f), 1.0f, 0.02f);
        EXPECT_NEAR(Easing::Evaluate(e, 0.001f), 0.0f, 0.02f);
    }
}

TEST(Easing, ShapesInBetween) {
    // InSine at 0.5 is 1 - cos(45 degrees) = 0.29289, OutExpo is 1 - 2^-5 = 0.96875, and OutBounce
    // first touches 1 at t = 1 / 2.75.
    const Point points[] = {
        {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InSine, 0.5f, 0.29289f},   {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
        {Ease::OutExpo, 0.5f, 0.96875f},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(static_cast<int>(p.ease));
        EXPECT_NEAR(Easing::Evaluate(p.ease, p.t), p.value, 1e-4f);
    }
}

TEST(Easing, BackCurvesOvershoot) {
    float highest = 0.0f;
    float lowest = 1.0f;
    // Samples t from 0.01 to 0.99; the ends are left out because they are exactly 0 and 1 and the
    // extremes lie between them.
    for (int i = 1; i < 100; ++i) {
        highest = std::max(highest, Easing::Evaluate(Ease::OutBack, i / 100.0f));
        lowest = std::min(lowest, Easing::Evaluate(Ease::InBack, i / 100.0f));
    }
    EXPECT_NEAR(highest, 1.1f, 0.01f) << "about 10 % past the end";
    EXPECT_NEAR(lowest, -0.1f, 0.01f);
}
