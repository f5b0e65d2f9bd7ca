// The velocity of a moving point (a gesture's focus) from timed samples: the movement
// over about the last tenth of a second, so that a finger that stops before it lifts
// reports no speed. Leaves out: smoothing beyond that window.
#pragma once

#include "platform/core/Vector2.h"

#include <deque>

class VelocityTracker {
  public:
    static constexpr double kWindowSeconds = 0.1;

    // Forgets every sample and starts at p.
    void Reset(double time, Vector2 p);
    void Add(double time, Vector2 p);
    // Moves every sample by offset (a finger joined or left, so the focus jumped).
    void Shift(Vector2 offset);
    // Pixels per second; zero until two samples lie apart in time.
    Vector2 velocity() const { return velocity_; }

  private:
    struct Sample {
        double time;
        Vector2 position;
    };
    std::deque<Sample> samples_;
    Vector2 velocity_;
};
