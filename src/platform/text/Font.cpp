/*
 * Opens fonts through SDL_ttf and shares them by path and pixel size. Load looks in the cache
 * first, starts the library when needed and wraps the handle in a Font, which closes it when its
 * last owner lets go.
 */
#include "platform/text/Font.h"

#include "platform/core/Debug.h"
#include "platform/text/FontLocator.h"

#include <SDL_ttf.h>

#include <map>
#include <utility>

namespace {
bool EnsureTtf() {
    if (TTF_WasInit() > 0) {
        return true;
    }
    if (TTF_Init() != 0) {
        Debug::LogError(std::string("Font: SDL_ttf could not start: ") + TTF_GetError());
        return false;
    }
    return true;
}

// Weak pointers let an unused font close; its entry stays and is filled again by the next Load.
std::map<std::pair<std::string, int>, std::weak_ptr<Font>>& Cache() {
    static std::map<std::pair<std::string, int>, std::weak_ptr<Font>> cache;
    return cache;
}
} // namespace

Font::~Font() {
    // TTF_Quit may have run before the last font goes, and a font must not be closed after that.
    if (font_ && TTF_WasInit() > 0) {
        TTF_CloseFont(font_);
    }
}

std::shared_ptr<Font> Font::Load(const std::string& path, int pixelSize) {
    auto key = std::make_pair(path, pixelSize);
    if (auto cached = Cache()[key].lock()) {
        return cached;
    }
    if (!EnsureTtf()) {
        return nullptr;
    }
    TTF_Font* handle = TTF_OpenFontIndex(path.c_str(), pixelSize, 0);
    // A failure is not remembered, so the next call for this file tries again.
    if (!handle) {
        Debug::LogError("Font: cannot open " + path + ": " + TTF_GetError());
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font(handle, pixelSize));
    Cache()[key] = font;
    return font;
}

std::shared_ptr<Font> Font::Default(int pixelSize) {
    std::optional<std::string> path = FontLocator::FindFontPath();
    return path ? Load(*path, pixelSize) : nullptr;
}

int Font::lineHeight() const {
    return TTF_FontLineSkip(font_);
}
