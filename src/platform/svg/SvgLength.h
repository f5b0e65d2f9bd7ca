// SVG lengths with units (px, pt, pc, mm, cm, in, em, ex, %), in document pixels.
// Percentages are of a reference length the caller gives (a viewport side or diagonal).
#pragma once

#include "platform/svg/SvgNumberReader.h"

#include <string_view>

class SvgLength {
  public:
    // dpi 0 or below means the CSS 96 pixels per inch.
    static NumberStatus Parse(std::string_view text, float dpi, double percentBase, double& pixels);
    // Reads one length from a list ("5, 10px 2"); used for dash arrays.
    static NumberStatus Read(SvgNumberReader& reader, float dpi, double percentBase, double& pixels);
};
