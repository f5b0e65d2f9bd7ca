// Draws a UTF-8 string with a Font into a Texture2D (anti-aliased, transparent around the
// glyphs), for UI texts and on-screen notices. One line per call: no wrapping or layout.
#pragma once

#include "platform/render/Color32.h"
#include "platform/text/Font.h"

#include <memory>
#include <string>

class Texture2D;

struct TextSize {
    int width = 0;
    int height = 0;
};

class TextRenderer {
  public:
    // The text's size in pixels; (0, 0) for empty text or text SDL_ttf cannot measure.
    static TextSize Measure(const Font& font, const std::string& utf8);
    // A texture exactly as large as the text; null for empty text or when SDL_ttf fails
    // (error line).
    static std::unique_ptr<Texture2D> Render(const Font& font, const std::string& utf8, Color32 color);
};
