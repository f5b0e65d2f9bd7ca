// Parses the SVG transform list: matrix, translate, scale, rotate (with an optional
// centre), skewX and skewY, applied left to right as SVG composes them.
#pragma once

#include "platform/svg/Matrix2D.h"
#include "platform/svg/SvgNumberReader.h"

#include <string_view>

struct TransformParseResult {
    // Broken lists are ignored as a whole (identity), as browsers do.
    NumberStatus status = NumberStatus::Ok;
    Matrix2D matrix;
};

class TransformParser {
  public:
    static TransformParseResult Parse(std::string_view text);
};
