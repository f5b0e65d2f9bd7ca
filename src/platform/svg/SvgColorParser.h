// SVG colour values: the full SVG/CSS named colour list, "transparent", #rgb, #rgba,
// #rrggbb, #rrggbbaa, rgb() and rgba() with numbers or percentages. Paint keywords
// (none, currentColor, url()) are handled by the style code, not here.
#pragma once

#include "platform/core/Color.h"
#include "platform/svg/SvgNumberReader.h"

#include <optional>
#include <string_view>

class SvgColorParser {
  public:
    static std::optional<Color> Parse(std::string_view text);
};
