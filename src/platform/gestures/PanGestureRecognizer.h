// A pan: one or more fingers move their centre further than a threshold, then every
// movement is an update with the focus movement since the previous one (delta). A finger
// joining or leaving moves the centre without a step. Ends when fewer than the minimum
// number of fingers remain. Leaves out: inertia (the game flings with a swipe).
#pragma once

#include "platform/gestures/GestureRecognizer.h"

class PanGestureRecognizer : public GestureRecognizer {
  public:
    // Distance the centre must move before the pan begins, in units.
    float thresholdUnits = 0.05f;

  protected:
    void OnTrackingStarted(double time) override;
    void OnTouchSetChanged(double time) override;
    void OnTouchesMoved(double time) override;
    void OnTouchesLifting(double time) override;

  private:
    Vector2 start_;
};
