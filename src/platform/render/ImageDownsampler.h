// Shrinks a supersampled image by an integer factor: each output pixel is the average of a
// factor x factor block, channel by channel (as a multisample resolve does), so edges
// drawn at the larger size come out smooth.
#pragma once

#include "platform/render/Color32.h"

#include <vector>

class ImageDownsampler {
  public:
    // pixels: width x height, row after row. The result is (width / factor) x
    // (height / factor); leftover rows and columns are ignored. factor is clamped to
    // kMaxFactor, as far as the sums of one block fit in 16 bits a channel.
    static constexpr int kMaxFactor = 16;
    static std::vector<Color32> BoxFilter(const std::vector<Color32>& pixels, int width, int height,
                                          int factor);
};
