// Keeps every line in memory, for tests and for the script command expect-log.
#pragma once

#include "platform/core/LogSink.h"

#include <string>
#include <vector>

class CaptureLogSink : public LogSink {
  public:
    struct Line {
        LogType type;
        std::string text;
    };

    void Write(LogType type, std::string_view text) override;

    const std::vector<Line>& lines() const { return lines_; }
    void Clear() { lines_.clear(); }
    // Whether a line containing fragment was written (of any level, or of one level).
    bool Contains(std::string_view fragment) const;
    bool Contains(LogType type, std::string_view fragment) const;
    size_t Count(std::string_view fragment) const;

  private:
    std::vector<Line> lines_;
};
