// Appends log lines to a file (the game's log in its data folder), flushed per line
// so that nothing is lost when the process is killed.
#pragma once

#include "platform/core/LogSink.h"

#include <cstdio>
#include <string>

class FileLogSink : public LogSink {
  public:
    explicit FileLogSink(const std::string& path);
    ~FileLogSink() override;
    FileLogSink(const FileLogSink&) = delete;
    FileLogSink& operator=(const FileLogSink&) = delete;

    bool isOpen() const { return file_ != nullptr; }
    void Write(LogType type, std::string_view text) override;

  private:
    std::FILE* file_ = nullptr;
};
