// The clock that stamps recorded frames: nanoseconds since it was made, read from the
// engine's real-time clock (the wall clock in the window, the virtual clock headless, so a
// recorded video lasts as long as what it shows in both).
#pragma once

#include <cstdint>

class RealtimeClock {
  public:
    RealtimeClock();
    int64_t timestamp() const;

  private:
    double start_;
};
