/*
 * Passes each log line first to the console sink, while that is enabled, and then to the
 * registered sinks in the order they were added. All calls share one state object and take no
 * lock.
 */
#include "platform/core/Debug.h"

#include "platform/core/ConsoleLogSink.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
struct LogState {
    std::vector<std::shared_ptr<LogSink>> sinks;
    ConsoleLogSink console;
    bool consoleEnabled = true;
};

LogState& State() {
    // Built on first use, so logging works even from another file's static initialisation.
    static LogState state;
    return state;
}
} // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
    case LogType::Warning:
        return "warning";
    case LogType::Error:
        return "error";
    default:
        return "log";
    }
}

void Debug::Log(std::string_view text) {
    Write(LogType::Log, text);
}
void Debug::LogWarning(std::string_view text) {
    Write(LogType::Warning, text);
}
void Debug::LogError(std::string_view text) {
    Write(LogType::Error, text);
}

void Debug::Write(LogType type, std::string_view text) {
    LogState& s = State();
    if (s.consoleEnabled) {
        s.console.Write(type, text);
    }
    // Copy: a sink may unregister itself (or another) while writing.
    auto sinks = s.sinks;
    // A sink removed during this loop still gets the current line.
    for (const auto& sink : sinks) {
        sink->Write(type, text);
    }
}

void Debug::AddSink(std::shared_ptr<LogSink> sink) {
    State().sinks.push_back(std::move(sink));
}

void Debug::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    auto& sinks = State().sinks;
    // Drops every registration of the sink; one added twice got each line twice.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Debug::SetConsoleEnabled(bool enabled) {
    State().consoleEnabled = enabled;
}
