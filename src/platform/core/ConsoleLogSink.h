// Writes log lines to stderr, prefixed by their level.
#pragma once

#include "platform/core/LogSink.h"

class ConsoleLogSink : public LogSink {
  public:
    void Write(LogType type, std::string_view text) override;
};
