// Parses SVG path data (every command, absolute and relative, implicit repeats, smooth
// curves, arcs) into a PathBuilder. Like a browser it keeps everything up to the first
// error and reports where the data broke.
#pragma once

#include "platform/svg/PathBuilder.h"
#include "platform/svg/SvgNumberReader.h"

#include <cstddef>
#include <string_view>

struct PathParseResult {
    enum class Status { Ok, Broken, OutOfRange, TooManyPoints };
    Status status = Status::Ok;
    // Offset of the first character that could not be read (Broken, OutOfRange).
    size_t errorOffset = 0;
};

class PathParser {
  public:
    // Stops with TooManyPoints as soon as the builder holds more than maxPoints.
    static PathParseResult Parse(std::string_view data, PathBuilder& builder, size_t maxPoints);
};
