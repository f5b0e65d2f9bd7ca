// Ordinary log lines wrapped in rich-text colour tags, for lines meant to stand out.
#pragma once

#include <string_view>

class ColorLog {
  public:
    static void DebugYellow(std::string_view str);
    static void DebugBlue(std::string_view str);
    static void DebugGreen(std::string_view str);
};
