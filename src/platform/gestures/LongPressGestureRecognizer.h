// A long press: fingers held for a minimum time without moving further than a
// threshold. It begins when the time is up (the focus is where the fingers are), then
// movements are updates with a delta, and it ends when the fingers lift. Lifting or
// moving too far before the time is up fails it.
#pragma once

#include "platform/gestures/GestureRecognizer.h"

class LongPressGestureRecognizer : public GestureRecognizer {
  public:
    float minimumDurationSeconds = 0.6f;
    // Largest movement before the press begins, in units.
    float thresholdUnits = 0.1f;

  protected:
    void OnTouchSetChanged(double time) override;
    void OnTouchesMoved(double time) override;
    void OnTouchesLifting(double time) override;
    void OnTimePassed(double now) override;

  private:
    // Begins when the fingers have been held long enough.
    void CheckHeld(double now);

    double startTime_ = 0.0;
};
