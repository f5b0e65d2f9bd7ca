// Sprites made from the game's SVG art: a built-in resource name ("ui/button_primary") or
// an .svg file path, drawn at the asked pixel size when the sprite is first drawn (taken
// from ArtCache when it was drawn before, else drawn by SvgRasterizer and kept there),
// and kept by name, size and borders so every image that shows the same art shares one
// texture. The sprite's native size is the document's size in layout units, whatever
// the pixel size, so a caller can draw art sharper on a large screen without relayout.
#pragma once

#include "platform/core/Vector2.h"
#include "platform/core/Vector4.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>

class Sprite;
class Texture2D;

class SpriteLoader {
  public:
    // pixelSize (0, 0) draws at the document's size; with one side 0 that side keeps the
    // aspect ratio. border: nine-slice borders in document units (left, bottom, right,
    // top). Null, with an error line, when there is no such art or it does not draw.
    static std::shared_ptr<Sprite> FromSvg(const std::string& nameOrPath, Vector2 pixelSize = {},
                                           Vector4 border = {});
    // The art at its document size times `scale` (a canvas's scale factor, say).
    static std::shared_ptr<Sprite> FromSvgScaled(const std::string& nameOrPath, float scale,
                                                 Vector4 border = {});

    static void Clear() {
        cache_.clear();
        art_.clear();
    }
    static size_t cachedCount() { return cache_.size(); }

  private:
    // An art's SVG text and document size, read once per run: screens ask for the same art
    // hundreds of times while they are built.
    struct Art {
        std::string svg;
        Vector2 document;
    };
    static const Art* FindArt(const std::string& nameOrPath);
    using Key = std::tuple<std::string, int, int, float, float, float, float>;
    static std::shared_ptr<Sprite> Make(const std::string& nameOrPath, const std::string& svg,
                                        Vector2 documentSize, int width, int height, Vector4 border);
    static std::shared_ptr<Texture2D> Draw(const std::string& nameOrPath, const std::string& svg, int width,
                                           int height);
    static inline std::map<Key, std::shared_ptr<Sprite>> cache_;
    static inline std::map<std::string, Art> art_;
};
