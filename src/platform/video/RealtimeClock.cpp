/*
 * Turns the engine's real-time seconds into nanoseconds since construction, rounded to the nearest
 * whole one.
 */
#include "platform/video/RealtimeClock.h"

#include "platform/core/Time.h"

#include <cmath>

RealtimeClock::RealtimeClock() : start_(Time::realtimeSinceStartupAsDouble()) {}

int64_t RealtimeClock::timestamp() const {
    return static_cast<int64_t>(std::llround((Time::realtimeSinceStartupAsDouble() - start_) * 1e9));
}
