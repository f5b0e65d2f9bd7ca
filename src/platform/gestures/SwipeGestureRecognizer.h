// A swipe: the fingers' centre travels at least a minimum distance at a minimum speed in
// the wanted direction. It begins when that is seen; it ends at once (EndImmediately) or
// when the fingers lift still moving fast enough (EndWhenTouchEnds; a finger that stopped
// before lifting fails). velocity() is the release velocity in pixels per second.
// Leaves out: counting several swipes in one touch.
#pragma once

#include "platform/gestures/GestureRecognizer.h"

enum class SwipeGestureRecognizerDirection { Any, Left, Right, Up, Down };
enum class SwipeGestureRecognizerEndMode { EndImmediately, EndWhenTouchEnds };

class SwipeGestureRecognizer : public GestureRecognizer {
  public:
    SwipeGestureRecognizerDirection direction = SwipeGestureRecognizerDirection::Any;
    // Distance in units and speed in units per second.
    float minimumDistanceUnits = 0.5f;
    float minimumSpeedUnits = 2.0f;
    // For a given direction: the travel along it must be at least this many times the
    // travel across it.
    float directionThreshold = 1.5f;
    SwipeGestureRecognizerEndMode endMode = SwipeGestureRecognizerEndMode::EndImmediately;

  protected:
    void OnTrackingStarted(double time) override;
    void OnTouchSetChanged(double time) override;
    void OnTouchesMoved(double time) override;
    void OnTouchesLifting(double time) override;
    void OnCanceledWhileRunning() override { Fail(); }

  private:
    bool Detected() const;
    bool FastEnough() const;
    bool DirectionMatches(Vector2 travel) const;
    // Began, and for EndImmediately also Ended (the fingers are then ignored).
    void Begin();

    Vector2 start_;
};
