/*
 * Turns a UTF-8 string into pixels with SDL_ttf and hands them to a Texture2D. Render passes the
 * text through two SDL surfaces, the glyph image and an RGBA copy, and then through a flipped
 * pixel array that fills the texture. Measure asks SDL_ttf for the size and draws nothing. The
 * calls keep no state between them.
 */
#include "platform/text/TextRenderer.h"

#include "platform/core/Debug.h"
#include "platform/render/Texture2D.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <vector>

namespace {
// Lets the early returns in Render free the surfaces made so far.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Texture2D rows go bottom-up; SDL surfaces top-down.
std::vector<Color32> PixelsBottomUp(SDL_Surface* rgba) {
    std::vector<Color32> pixels(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
    for (int row = 0; row < rgba->h; ++row) {
        // Rows are stepped by pitch, not by 4 * w, because SDL may pad the end of a row.
        const auto* src =
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(row) * rgba->pitch;
        // With h = 3, source row 0 lands in row 2 and source row 2 in row 0.
        Color32* dst = pixels.data() + static_cast<size_t>(rgba->h - 1 - row) * static_cast<size_t>(rgba->w);
        for (int x = 0; x < rgba->w; ++x) {
            dst[x] = Color32(src[4 * x], src[4 * x + 1], src[4 * x + 2], src[4 * x + 3]);
        }
    }
    return pixels;
}
} // namespace

TextSize TextRenderer::Measure(const Font& font, const std::string& utf8) {
    TextSize size;
    if (utf8.empty() || TTF_SizeUTF8(font.handle(), utf8.c_str(), &size.width, &size.height) != 0) {
        return {};
    }
    return size;
}

std::unique_ptr<Texture2D> TextRenderer::Render(const Font& font, const std::string& utf8, Color32 color) {
    if (utf8.empty()) {
        return nullptr;
    }
    Surface glyphs(
        TTF_RenderUTF8_Blended(font.handle(), utf8.c_str(), SDL_Color{color.r, color.g, color.b, color.a}));
    if (!glyphs) {
        Debug::LogError(std::string("Text: cannot draw \"") + utf8 + "\": " + TTF_GetError());
        return nullptr;
    }
    // RGBA32 means the bytes lie in memory as r, g, b, a on either endianness, which is the order
    // PixelsBottomUp reads.
    Surface rgba(SDL_ConvertSurfaceFormat(glyphs.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        Debug::LogError(std::string("Text: cannot convert the text surface: ") + SDL_GetError());
        return nullptr;
    }
    auto texture = std::make_unique<Texture2D>(rgba->w, rgba->h);
    SDL_LockSurface(rgba.get());
    std::vector<Color32> pixels = PixelsBottomUp(rgba.get());
    SDL_UnlockSurface(rgba.get());
    texture->SetPixels32(pixels);
    texture->Apply();
    texture->setName("text:" + utf8);
    return texture;
}
