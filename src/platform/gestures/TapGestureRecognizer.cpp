/*
 * Notes the start time and finger count, fails on a long hold or a large movement, and otherwise
 * decides when the last finger lifts.
 */
#include "platform/gestures/TapGestureRecognizer.h"

#include <algorithm>

void TapGestureRecognizer::OnTrackingStarted(double time) {
    startTime_ = time;
    focus_ = Centroid();
    mostTouches_ = 0;
}

void TapGestureRecognizer::OnTouchSetChanged(double /*time*/) {
    // Fingers may lift one by one, so the peak count is what the minimum is checked against.
    mostTouches_ = std::max(mostTouches_, trackedTouchCount());
}

void TapGestureRecognizer::OnTouchesMoved(double time) {
    if (TimedOut(time) || AnyTouchMovedFurtherThan(UnitsToPixels(thresholdUnits))) {
        Fail();
    }
}

void TapGestureRecognizer::OnTouchesLifting(double time) {
    if (remainingTouchCount() > 0) {
        return;
    }
    if (TimedOut(time) || mostTouches_ < minimumNumberOfTouchesToTrack) {
        Fail();
        return;
    }
    TryEndFromPossible();
}

void TapGestureRecognizer::OnTimePassed(double now) {
    if (trackedTouchCount() > 0 && TimedOut(now)) {
        Fail();
    }
}
