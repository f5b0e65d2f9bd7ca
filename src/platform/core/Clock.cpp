/*
 * Measures seconds since construction on the steady clock, which changes to the system time do not
 * move.
 */
#include "platform/core/Clock.h"

#include <chrono>

namespace {
double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

RealClock::RealClock() : start_(SteadySeconds()) {}

double RealClock::Now() const {
    return SteadySeconds() - start_;
}
