/*
 * Advances game time from the clock's readings, one step per frame.
 */
#include "platform/core/Time.h"

#include "platform/core/Clock.h"

#include <algorithm>

double Time::realtimeSinceStartupAsDouble() {
    return clock_ ? clock_->Now() : 0.0;
}

float Time::realtimeSinceStartup() {
    return static_cast<float>(realtimeSinceStartupAsDouble());
}

void Time::SetClock(Clock* clock) {
    clock_ = clock;
    lastRealtime_ = realtimeSinceStartupAsDouble();
}

// A clock that runs backwards gives a step of 0. The cap comes before the scale: a 0.5 s stall at
// scale 2 gives about 0.333 unscaled and 0.667 scaled, and the excess is dropped.
void Time::BeginFrame() {
    double now = realtimeSinceStartupAsDouble();
    double step = std::max(0.0, now - lastRealtime_);
    lastRealtime_ = now;
    unscaledDeltaTime_ = static_cast<float>(std::min(step, static_cast<double>(maximumDeltaTime)));
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    time_ += deltaTime_;
    ++frameCount_;
}

void Time::Reset() {
    time_ = 0.0;
    deltaTime_ = 0.0f;
    unscaledDeltaTime_ = 0.0f;
    timeScale_ = 1.0f;
    frameCount_ = 0;
    lastRealtime_ = realtimeSinceStartupAsDouble();
}
