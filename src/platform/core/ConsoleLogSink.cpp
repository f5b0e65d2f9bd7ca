/*
 * Prints a line by explicit length, as a string_view may lack a terminator.
 */
#include "platform/core/ConsoleLogSink.h"

#include <cstdio>

void ConsoleLogSink::Write(LogType type, std::string_view text) {
    std::fprintf(stderr, "[%s] %.*s\n", LogTypeName(type), static_cast<int>(text.size()), text.data());
}
