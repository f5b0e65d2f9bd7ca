// Where log lines go. Debug fans every line out to all registered sinks.
#pragma once

#include <string_view>

enum class LogType { Log, Warning, Error };

const char* LogTypeName(LogType type);

class LogSink {
  public:
    virtual ~LogSink() = default;
    virtual void Write(LogType type, std::string_view text) = 0;
};
