// The palette tag file: the fixed palettes offered after the picture's own colours. Each
// entry is "English/Chinese/.../tag colour/page colours" with colours as hex digits
// without "#"; entries are separated by "~", page colours by ",". Line breaks and tabs
// are ignored, empty items skipped.
#pragma once

#include "platform/core/Color.h"

#include <string>
#include <string_view>
#include <vector>

class ColorTagFile {
  public:
    struct Entry {
        std::string englishName;
        std::string chineseName;
        Color tagColor;
        std::vector<Color> pageColors;
    };

    // A page colour that does not parse logs "颜色解析错误" and stays transparent black; a
    // tag colour that does not parse is transparent black without a warning. An entry
    // without its two names is skipped with a warning.
    static std::vector<Entry> Parse(std::string_view text);

  private:
    static std::vector<std::string> SplitNonEmpty(std::string_view text, char separator);
    static Color ParseColor(const std::string& hex, bool warn);
};
