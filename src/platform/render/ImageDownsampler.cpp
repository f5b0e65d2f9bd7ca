#include "platform/render/ImageDownsampler.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {
// Two channels of a pixel in the two 16-bit halves of a word: red and blue, or green and
// alpha. Sums of up to 16 x 16 samples cannot carry from one half into the other.
constexpr uint32_t kEvenBytes = 0x00FF00FFu;

uint32_t Word(const Color32& c) {
    uint32_t word;
    std::memcpy(&word, &c, sizeof word);
    return word;
}

uint8_t Average(uint32_t sum, uint32_t samples) {
    return static_cast<uint8_t>((sum + samples / 2) / samples);
}
} // namespace

std::vector<Color32> ImageDownsampler::BoxFilter(const std::vector<Color32>& pixels, int width, int height,
                                                 int factor) {
    factor = std::min(factor, kMaxFactor);
    if (factor <= 1) {
        return pixels;
    }
    const size_t outWidth = static_cast<size_t>(width / factor);
    const size_t outHeight = static_cast<size_t>(height / factor);
    const size_t f = static_cast<size_t>(factor);
    const uint32_t samples = static_cast<uint32_t>(factor * factor);
    std::vector<Color32> out(outWidth * outHeight);
    // Sums of one output row: red and blue, then green and alpha, per output pixel.
    std::vector<uint32_t> sums(outWidth * 2);
    for (size_t oy = 0; oy < outHeight; ++oy) {
        std::fill(sums.begin(), sums.end(), 0u);
        for (size_t sy = 0; sy < f; ++sy) {
            const Color32* row = &pixels[(oy * f + sy) * static_cast<size_t>(width)];
            for (size_t ox = 0; ox < outWidth; ++ox) {
                uint32_t redBlue = 0;
                uint32_t greenAlpha = 0;
                for (size_t sx = 0; sx < f; ++sx) {
                    uint32_t word = Word(row[ox * f + sx]);
                    redBlue += word & kEvenBytes;
                    greenAlpha += (word >> 8) & kEvenBytes;
                }
                sums[ox * 2] += redBlue;
                sums[ox * 2 + 1] += greenAlpha;
            }
        }
        Color32* target = &out[oy * outWidth];
        for (size_t ox = 0; ox < outWidth; ++ox) {
            uint32_t redBlue = sums[ox * 2];
            uint32_t greenAlpha = sums[ox * 2 + 1];
            target[ox] = {Average(redBlue & 0xFFFFu, samples), Average(greenAlpha & 0xFFFFu, samples),
                          Average(redBlue >> 16, samples), Average(greenAlpha >> 16, samples)};
        }
    }
    return out;
}
