#include "platform/gestures/LongPressGestureRecognizer.h"

void LongPressGestureRecognizer::OnTouchSetChanged(double time) {
    if (!running()) {
        startTime_ = time; // the hold counts from the moment enough fingers are down
    }
}

void LongPressGestureRecognizer::CheckHeld(double now) {
    // Lifting fingers still count: held long enough and lifted before the next update is a
    // long press that begins and ends at once.
    if (running() || trackedTouchCount() < minimumNumberOfTouchesToTrack || trackedTouchCount() == 0 ||
        !Reached(now - startTime_, minimumDurationSeconds)) {
        return;
    }
    focus_ = Centroid();
    TryBegin();
}

void LongPressGestureRecognizer::OnTouchesMoved(double time) {
    CheckHeld(time);
    const Vector2 centre = Centroid();
    if (running()) {
        delta_ = centre - focus_;
        focus_ = centre;
        Execute();
    } else if (trackedTouchCount() > 0 && AnyTouchMovedFurtherThan(UnitsToPixels(thresholdUnits))) {
        Fail();
    }
}

void LongPressGestureRecognizer::OnTouchesLifting(double time) {
    CheckHeld(time);
    if (running()) {
        if (remainingTouchCount() < minimumNumberOfTouchesToTrack) {
            End();
        }
    } else if (state() == GestureRecognizerState::Possible) {
        Fail();
    }
}

void LongPressGestureRecognizer::OnTimePassed(double now) {
    CheckHeld(now);
}
