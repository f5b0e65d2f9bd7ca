// A tap: fingers go down and lift again within a time limit without moving further than
// a threshold. It notifies Possible when the first finger goes down and Ended when the
// last one lifts; its focus is where the touch went down. Leaves out: double taps.
#pragma once

#include "platform/gestures/GestureRecognizer.h"

class TapGestureRecognizer : public GestureRecognizer {
  public:
    // Largest movement of a finger, in units (see GestureRecognizer::UnitsToPixels).
    float thresholdUnits = 0.1f;
    // Longest time from the first finger down to the last one up.
    float thresholdSeconds = 0.5f;

  protected:
    void OnTrackingStarted(double time) override;
    void OnTouchSetChanged(double time) override;
    void OnTouchesMoved(double time) override;
    void OnTouchesLifting(double time) override;
    void OnTimePassed(double now) override;

  private:
    bool TimedOut(double now) const { return !Reached(thresholdSeconds, now - startTime_); }

    double startTime_ = 0.0;
    int mostTouches_ = 0;
};
