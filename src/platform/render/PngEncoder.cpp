/*
 * Encodes a block of pixels as a PNG held in a string. Encode checks the size and owns the libpng
 * structures, and Write makes the libpng calls that may jump out on an error, with Append
 * collecting the bytes.
 */
#include "platform/render/PngEncoder.h"

#include "platform/core/Debug.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>

namespace {
void Append(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// Does nothing, as the bytes are already in the string; given a null here, libpng would use its
// own flush, meant for a FILE.
void Flush(png_structp) {}

// Writes the image into out; false when libpng gave up (its error jumps back here, so this
// frame holds nothing that needs destroying).
bool Write(png_structp png, png_infop info, std::string* out, const Color32* pixels, int width, int height,
           bool withAlpha) {
    // Has to come before the calls below, since an error in any of them returns here a second time
    // with a non-zero value.
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_write_fn(png, out, &Append, &Flush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, Z_BEST_SPEED);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    if (!withAlpha) {
        // The header says three channels but the rows hold four bytes per pixel, so libpng is told
        // to skip the fourth.
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    }
    for (int row = 0; row < height; ++row) {
        png_write_row(png, reinterpret_cast<png_const_bytep>(pixels + static_cast<ptrdiff_t>(row) * width));
    }
    png_write_end(png, info);
    return true;
}
} // namespace

std::string PngEncoder::Encode(std::span<const Color32> pixels, int width, int height, bool withAlpha) {
    // Negative sizes are refused before the casts, which would turn them into huge numbers. A 4 x
    // 3 image needs exactly 12 pixels.
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        Debug::LogError("PngEncoder: no image to encode (" + std::to_string(width) + " x " +
                        std::to_string(height) + ", " + std::to_string(pixels.size()) + " pixels)");
        return {};
    }
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = info && Write(png, info, &out, pixels.data(), width, height, withAlpha);
    // Runs after success and failure alike, and copes with either structure not having been
    // created.
    png_destroy_write_struct(&png, info ? &info : nullptr);
    if (!ok) {
        Debug::LogError("PngEncoder: libpng could not encode a " + std::to_string(width) + " x " +
                        std::to_string(height) + " image");
        // A failure midway can leave the start of a file in the string, and callers take an empty
        // result as failure.
        out.clear();
    }
    return out;
}
