// A pinch: two fingers change their distance by more than a threshold, then every
// movement is an update with the change of scale since the previous one (multiplier)
// about the fingers' centre (focus). On the desktop the mouse wheel pinches about the
// cursor: each wheel step (fractional on touchpads) multiplies the scale by
// kWheelStepScale, away from the user zooming in; the wheel pinch ends kWheelEndSeconds
// after the last step, or when a finger touches. Leaves out: rotation.
#pragma once

#include "platform/gestures/GestureRecognizer.h"

class ScaleGestureRecognizer : public GestureRecognizer {
  public:
    static constexpr float kWheelStepScale = 1.1f;
    static constexpr double kWheelEndSeconds = 0.2;

    ScaleGestureRecognizer();

    // Change of the fingers' distance before the pinch begins, in units.
    float thresholdUnits = 0.05f;

    // Scale change since the previous update: 1 outside Executing.
    float scaleMultiplier() const { return scaleMultiplier_; }

    void ProcessWheel(Vector2 position, float steps, double now) override;

  protected:
    void OnTrackingStarted(double time) override;
    void OnTouchSetChanged(double time) override;
    void OnTouchesMoved(double time) override;
    void OnTouchesLifting(double time) override;
    void OnTimePassed(double now) override;
    void OnReset() override;

  private:
    float FingerDistance() const;

    float startDistance_ = 0.0f;
    float previousDistance_ = 0.0f;
    float scaleMultiplier_ = 1.0f;
    bool wheelPinch_ = false;
    double lastWheelTime_ = 0.0;
};
