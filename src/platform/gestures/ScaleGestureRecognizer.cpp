/*
 * Drives one gesture from two sources, finger distance and wheel steps, both reported through
 * scaleMultiplier_. wheelPinch_ marks a pinch run by the wheel: wheel steps are refused while
 * touches are tracked or another pinch runs, and OnTimePassed ends only a wheel pinch.
 */
#include "platform/gestures/ScaleGestureRecognizer.h"

#include <algorithm>
#include <cmath>

namespace {
// Fingers closer than this give no usable ratio.
constexpr float kSmallestDistance = 1.0f;
} // namespace

ScaleGestureRecognizer::ScaleGestureRecognizer() {
    minimumNumberOfTouchesToTrack = 2;
    maximumNumberOfTouchesToTrack = 2;
}

float ScaleGestureRecognizer::FingerDistance() const {
    const auto& t = touches();
    return t.size() < 2 ? 0.0f : Vector2::Distance(t[0].position, t[1].position);
}

void ScaleGestureRecognizer::OnTrackingStarted(double /*time*/) {
    wheelPinch_ = false;
}

void ScaleGestureRecognizer::OnTouchSetChanged(double /*time*/) {
    focus_ = Centroid();
    // Both distances restart with the finger set, so the next ratio never compares two different
    // pairs of fingers.
    startDistance_ = previousDistance_ = FingerDistance();
    scaleMultiplier_ = 1.0f;
}

void ScaleGestureRecognizer::OnTouchesMoved(double /*time*/) {
    if (trackedTouchCount() < std::max(minimumNumberOfTouchesToTrack, 2)) {
        return;
    }
    const float distance = FingerDistance();
    focus_ = Centroid();
    if (running()) {
        // Going from 100 to 110 pixels gives 1.1. A distance under one pixel gives 1, which avoids
        // a division by zero or a huge jump.
        scaleMultiplier_ = previousDistance_ >= kSmallestDistance && distance >= kSmallestDistance
                               ? distance / previousDistance_
                               : 1.0f;
        previousDistance_ = distance;
        Execute();
        return;
    }
    if (std::fabs(distance - startDistance_) > UnitsToPixels(thresholdUnits)) {
        // The change spent on crossing the threshold is not applied as scale: the first update
        // measures from here.
        previousDistance_ = distance;
        scaleMultiplier_ = 1.0f;
        TryBegin();
    }
}

void ScaleGestureRecognizer::OnTouchesLifting(double /*time*/) {
    if (running() && remainingTouchCount() < 2) {
        scaleMultiplier_ = 1.0f;
        End();
    }
}

void ScaleGestureRecognizer::ProcessWheel(Vector2 position, float steps, double now) {
    if (steps == 0.0f || trackedTouchCount() > 0 || (running() && !wheelPinch_)) {
        return;
    }
    if (!wheelPinch_) {
        if (passThroughTest && !passThroughTest(position)) {
            return;
        }
        focus_ = position;
        scaleMultiplier_ = 1.0f;
        if (!TryBegin()) {
            return;
        }
        // Set only once the pinch has begun, so a refused step leaves no timeout pending.
        wheelPinch_ = true;
    }
    focus_ = position;
    lastWheelTime_ = now;
    // Two steps give 1.1 * 1.1 = 1.21, and minus two undo them.
    scaleMultiplier_ = std::pow(kWheelStepScale, steps);
    Execute();
}

void ScaleGestureRecognizer::OnTimePassed(double now) {
    if (wheelPinch_ && Reached(now - lastWheelTime_, kWheelEndSeconds)) {
        wheelPinch_ = false;
        End();
    }
}

void ScaleGestureRecognizer::OnReset() {
    wheelPinch_ = false;
    scaleMultiplier_ = 1.0f;
}
