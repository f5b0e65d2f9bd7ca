/*
 * Wraps a message in a colour tag and sends it to the ordinary log; the public methods differ only
 * in the colour given to LogInColor.
 */
#include "data/ColorLog.h"

#include "platform/core/Debug.h"

#include <string>

namespace {
void LogInColor(std::string_view color, std::string_view str) {
    Debug::Log("<color=" + std::string(color) + ">" + std::string(str) + "</color>");
}
} // namespace

void ColorLog::DebugYellow(std::string_view str) {
    LogInColor("yellow", str);
}

void ColorLog::DebugBlue(std::string_view str) {
    LogInColor("#0000FF", str);
}

void ColorLog::DebugGreen(std::string_view str) {
    LogInColor("#008000", str);
}
