// The device's language, named the way the game's language choice reads it ("English",
// "ChineseSimplified", "ChineseTraditional", "French", ..., "Unknown"): the first of the
// user's preferred locales (SDL_GetPreferredLocales, the LANG settings on Linux). Only the
// languages of the table in the source are named; the rest read "Unknown".
#pragma once

#include <string>
#include <string_view>

class SystemLanguage {
  public:
    static std::string Name();
    // A locale's name: language code ("zh", "en", ...) and country code ("CN", "TW", ...,
    // or empty). Chinese of Taiwan, Hong Kong and Macau, or written "Hant", is Traditional.
    static std::string FromLocale(std::string_view language, std::string_view country);
};
