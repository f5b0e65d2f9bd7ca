// Frame time as the game reads it. The engine updates it once per frame from its clock:
// `time` and `deltaTime` are game time (scaled, clamped per frame), realtimeSinceStartup
// is the clock itself.
#pragma once

#include <cstdint>

class Clock;

class Time {
  public:
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    static float deltaTime() { return deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static int frameCount() { return frameCount_; }
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static float timeScale() { return timeScale_; }
    static void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    // Largest deltaTime of one frame, so that a stall does not make things jump.
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;

    // Engine side: the clock in use, and the step at the start of each frame.
    static void SetClock(Clock* clock);
    static void BeginFrame();
    static void Reset();

  private:
    static inline Clock* clock_ = nullptr;
    static inline double time_ = 0.0;
    static inline double lastRealtime_ = 0.0;
    static inline float deltaTime_ = 0.0f;
    static inline float unscaledDeltaTime_ = 0.0f;
    static inline float timeScale_ = 1.0f;
    static inline int frameCount_ = 0;
};
