#include "platform/gestures/VelocityTracker.h"

void VelocityTracker::Reset(double time, Vector2 p) {
    samples_.clear();
    samples_.push_back({time, p});
    velocity_ = Vector2::zero();
}

void VelocityTracker::Add(double time, Vector2 p) {
    samples_.push_back({time, p});
    // Keep the newest sample at or before the window's start as the reference point.
    while (samples_.size() > 2 && samples_[1].time <= time - kWindowSeconds) {
        samples_.pop_front();
    }
    const Sample& ref = samples_.front();
    double span = time - ref.time;
    velocity_ = span > 0.0 ? (p - ref.position) / static_cast<float>(span) : Vector2::zero();
}

void VelocityTracker::Shift(Vector2 offset) {
    for (Sample& s : samples_) {
        s.position += offset;
    }
}
