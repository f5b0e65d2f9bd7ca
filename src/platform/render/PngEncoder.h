// PNG files for everything the game writes (progress images, screenshots, kept interface
// art), through libpng with settings chosen for speed: the fastest zlib level and no row
// filter. On flat-coloured, smoothly edged pictures that is four times quicker than the
// default settings and gives smaller files; any PNG reader takes them.
#pragma once

#include "platform/render/Color32.h"

#include <span>
#include <string>

class PngEncoder {
  public:
    // pixels: width x height RGBA, rows from the top. Without alpha the file is RGB and the
    // alpha bytes are dropped. Empty (with an error line) when encoding fails.
    static std::string Encode(std::span<const Color32> pixels, int width, int height, bool withAlpha);
};
