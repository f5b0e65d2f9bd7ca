/*
 * Measures the centre's travel from start_ and its velocity until distance, speed and direction
 * all satisfy the settings. Moves and lifts share the Detected() test, so a quick flick can still
 * begin in the batch that lifts the finger. Begin() then either ends the gesture at once or leaves
 * it running until the lift, as endMode says.
 */
#include "platform/gestures/SwipeGestureRecognizer.h"

#include <cmath>

void SwipeGestureRecognizer::OnTrackingStarted(double /*time*/) {
    start_ = Centroid();
    focus_ = start_;
}

void SwipeGestureRecognizer::OnTouchSetChanged(double /*time*/) {
    // The centre jumps when a finger joins or leaves: measure the travel from there.
    const Vector2 centre = Centroid();
    // Shifting start_ by the same jump keeps the travel made so far: with start_ at x 100 and
    // focus_ at 160, a jump to 200 puts start_ at 140, and the travel stays 60.
    start_ += centre - focus_;
    focus_ = centre;
}

bool SwipeGestureRecognizer::FastEnough() const {
    return velocity().magnitude() >= UnitsToPixels(minimumSpeedUnits);
}

bool SwipeGestureRecognizer::DirectionMatches(Vector2 travel) const {
    float along = 0.0f;
    float across = 0.0f;
    switch (direction) {
    case SwipeGestureRecognizerDirection::Any:
        return true;
    case SwipeGestureRecognizerDirection::Left:
        along = -travel.x;
        across = travel.y;
        break;
    case SwipeGestureRecognizerDirection::Right:
        along = travel.x;
        across = travel.y;
        break;
    case SwipeGestureRecognizerDirection::Up:
        along = travel.y;
        across = travel.x;
        break;
    case SwipeGestureRecognizerDirection::Down:
        along = -travel.y;
        across = travel.x;
        break;
    }
    // At a threshold of 1.5, 60 along and 40 across just passes. The first test rejects zero
    // travel, which would otherwise pass as 0 >= 0.
    return along > 0.0f && along >= directionThreshold * std::fabs(across);
}

bool SwipeGestureRecognizer::Detected() const {
    const Vector2 travel = focus_ - start_;
    return trackedTouchCount() >= minimumNumberOfTouchesToTrack &&
           travel.magnitude() >= UnitsToPixels(minimumDistanceUnits) && FastEnough() &&
           DirectionMatches(travel);
}

void SwipeGestureRecognizer::Begin() {
    if (!TryBegin()) {
        return;
    }
    if (endMode == SwipeGestureRecognizerEndMode::EndImmediately) {
        // A handler notified by End() may reset the gesture, which changes the generation; the
        // fingers are ignored here only if that did not happen.
        const uint64_t before = generation();
        End();
        if (generation() == before) {
            IgnoreTrackedTouches();
        }
    }
}

void SwipeGestureRecognizer::OnTouchesMoved(double /*time*/) {
    focus_ = Centroid();
    if (running()) {
        Execute();
    } else if (Detected()) {
        Begin();
    }
}

void SwipeGestureRecognizer::OnTouchesLifting(double /*time*/) {
    if (remainingTouchCount() >= minimumNumberOfTouchesToTrack) {
        return;
    }
    if (!running() && Detected()) {
        Begin();
    }
    if (!running()) {
        // Begin() may already have ended or failed the gesture, which must not fail again.
        if (state() == GestureRecognizerState::Possible) {
            Fail();
        }
        return;
    }
    if (FastEnough()) {
        End();
    } else {
        Fail();
    }
}
