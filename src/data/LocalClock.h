// The device's local wall-clock time, which the game stamps on records and on the first
// launch. Tests and tools replace the source to play a launch at 23:59 or a clock set back.
// Times are plain wall-clock values (no time zone): differences are taken as they read.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class LocalClock {
  public:
    using TimePoint = std::chrono::local_time<std::chrono::microseconds>;
    using Source = std::function<TimePoint()>;

    static TimePoint Now();
    // An empty source restores the device clock.
    static void SetSource(Source source);

    // Formats with the custom date pattern letters yyyy, MM, dd, HH, mm, ss and ffff (the
    // first four digits of the fraction of a second); every other character is copied.
    static std::string Format(TimePoint time, std::string_view pattern);
    // Reads text written by Format with the same pattern, exactly: every field with its
    // full number of digits, every other character as it stands, and a real calendar date
    // and time of day. nullopt otherwise.
    static std::optional<TimePoint> ParseExact(std::string_view text, std::string_view pattern);

    // A wall-clock moment from its fields, for tests and callers that build one.
    static TimePoint Make(int year, unsigned month, unsigned day, int hour, int minute, int second,
                          int microsecond = 0);

  private:
    static Source& source();
};
