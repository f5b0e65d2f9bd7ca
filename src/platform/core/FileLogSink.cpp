#include "platform/core/FileLogSink.h"

FileLogSink::FileLogSink(const std::string& path) : file_(std::fopen(path.c_str(), "a")) {}

FileLogSink::~FileLogSink() {
    if (file_) {
        std::fclose(file_);
    }
}

void FileLogSink::Write(LogType type, std::string_view text) {
    if (!file_) {
        return;
    }
    std::fprintf(file_, "[%s] %.*s\n", LogTypeName(type), static_cast<int>(text.size()), text.data());
    std::fflush(file_);
}
