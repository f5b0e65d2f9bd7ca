/*
 * Turns movement of the fingers' centre into a pan: start_ anchors the threshold test until the
 * pan runs, then focus_ holds the last centre, from which each move takes its delta.
 */
#include "platform/gestures/PanGestureRecognizer.h"

void PanGestureRecognizer::OnTrackingStarted(double /*time*/) {
    start_ = Centroid();
    focus_ = start_;
}

void PanGestureRecognizer::OnTouchSetChanged(double /*time*/) {
    focus_ = Centroid();
    if (!running()) {
        // Before the pan begins, a joining or leaving finger restarts the threshold distance.
        start_ = focus_;
    }
}

void PanGestureRecognizer::OnTouchesMoved(double /*time*/) {
    const Vector2 centre = Centroid();
    if (running()) {
        delta_ = centre - focus_;
        focus_ = centre;
        Execute();
        return;
    }
    if (trackedTouchCount() >= minimumNumberOfTouchesToTrack &&
        Vector2::Distance(centre, start_) > UnitsToPixels(thresholdUnits)) {
        focus_ = centre;
        TryBegin();
    }
}

void PanGestureRecognizer::OnTouchesLifting(double /*time*/) {
    if (running() && remainingTouchCount() < minimumNumberOfTouchesToTrack) {
        End();
    }
}
