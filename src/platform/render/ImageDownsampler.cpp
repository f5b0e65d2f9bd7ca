#include "platform/render/ImageDownsampler.h"

#include <algorithm>
#include <cstdint>

std::vector<Color32> ImageDownsampler::BoxFilter(const std::vector<Color32>& pixels, int width, int height,
                                                 int factor) {
    if (factor <= 1) {
        return pixels;
    }
    const size_t outWidth = static_cast<size_t>(width / factor);
    const size_t outHeight = static_cast<size_t>(height / factor);
    const size_t f = static_cast<size_t>(factor);
    const uint32_t samples = static_cast<uint32_t>(factor * factor);
    std::vector<Color32> out(outWidth * outHeight);
    // Sums of one output row, four channels per output pixel.
    std::vector<uint32_t> sums(outWidth * 4);
    for (size_t oy = 0; oy < outHeight; ++oy) {
        std::fill(sums.begin(), sums.end(), 0u);
        for (size_t sy = 0; sy < f; ++sy) {
            const Color32* row = &pixels[(oy * f + sy) * static_cast<size_t>(width)];
            for (size_t ox = 0; ox < outWidth; ++ox) {
                uint32_t* s = &sums[ox * 4];
                for (size_t sx = 0; sx < f; ++sx) {
                    const Color32& c = row[ox * f + sx];
                    s[0] += c.r;
                    s[1] += c.g;
                    s[2] += c.b;
                    s[3] += c.a;
                }
            }
        }
        Color32* target = &out[oy * outWidth];
        for (size_t ox = 0; ox < outWidth; ++ox) {
            const uint32_t* s = &sums[ox * 4];
            target[ox] = {static_cast<uint8_t>((s[0] + samples / 2) / samples),
                          static_cast<uint8_t>((s[1] + samples / 2) / samples),
                          static_cast<uint8_t>((s[2] + samples / 2) / samples),
                          static_cast<uint8_t>((s[3] + samples / 2) / samples)};
        }
    }
    return out;
}
