// The game's log: ordinary, warning and error lines, written to every registered sink
// (console, the log file in the data folder, a capture for tests). Main thread only.
#pragma once

#include "platform/core/LogSink.h"

#include <memory>
#include <string_view>

class Debug {
  public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void Write(LogType type, std::string_view text);

    // Sinks are shared so that a test can keep its capture while it is registered.
    static void AddSink(std::shared_ptr<LogSink> sink);
    static void RemoveSink(const std::shared_ptr<LogSink>& sink);
    // Console output on by default; tools and tests may silence it.
    static void SetConsoleEnabled(bool enabled);
};
