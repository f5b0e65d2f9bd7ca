// A TrueType font at one pixel size (SDL2_ttf), for drawing UTF-8 text into textures.
// Fonts are shared by file and size. Leaves out styles, outlines and kerning options.
#pragma once

#include <memory>
#include <string>

typedef struct _TTF_Font TTF_Font;

class Font {
  public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The font of that file at that size; null (with an error line) when it cannot be opened.
    static std::shared_ptr<Font> Load(const std::string& path, int pixelSize);
    // The game's font (FontLocator) at that size; null when there is none.
    static std::shared_ptr<Font> Default(int pixelSize);

    int pixelSize() const { return pixelSize_; }
    // Distance between two baselines, in pixels.
    int lineHeight() const;
    TTF_Font* handle() const { return font_; }

  private:
    Font(TTF_Font* font, int pixelSize) : font_(font), pixelSize_(pixelSize) {}

    TTF_Font* font_;
    int pixelSize_;
};
