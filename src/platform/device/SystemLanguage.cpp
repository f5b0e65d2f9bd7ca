/*
 * Turns a locale into a language name. Name asks SDL for the preferred locales and passes the
 * first to FromLocale, which lowercases the code, splits off a suffix, settles Chinese by region
 * and looks the rest up in a fixed table.
 */
#include "platform/device/SystemLanguage.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 20> kLanguages = {{
    {"ar", "Arabic"},  {"de", "German"},     {"en", "English"}, {"es", "Spanish"},    {"fr", "French"},
    {"hi", "Hindi"},   {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},
    {"ms", "Malay"},   {"nl", "Dutch"},      {"pl", "Polish"},  {"pt", "Portuguese"}, {"ru", "Russian"},
    {"sv", "Swedish"}, {"th", "Thai"},       {"tr", "Turkish"}, {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
}};

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

bool IsTraditionalChineseRegion(std::string_view country) {
    std::string code = Lowered(country);
    return code == "tw" || code == "hk" || code == "mo" || code == "hant";
}

} // namespace

std::string SystemLanguage::FromLocale(std::string_view language, std::string_view country) {
    std::string code = Lowered(language);
    // Some systems write the script into the language ("zh-Hant", "zh_TW").
    if (size_t cut = code.find_first_of("-_"); cut != std::string::npos) {
        if (country.empty()) {
            // The suffix stands in for the missing country: "zh_TW" becomes "zh" and "tw", which
            // gives ChineseTraditional. The language passed on has no separator left, so this
            // recurses only once.
            return FromLocale(std::string_view(code).substr(0, cut), std::string_view(code).substr(cut + 1));
        }
        // A country given separately wins over the suffix: "pt_BR" with "BR" is looked up as "pt".
        code.resize(cut);
    }
    if (code == "zh") {
        return IsTraditionalChineseRegion(country) ? "ChineseTraditional" : "ChineseSimplified";
    }
    for (const auto& [iso, name] : kLanguages) {
        if (code == iso) {
            return std::string(name);
        }
    }
    return "Unknown";
}

std::string SystemLanguage::Name() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) {
        return "Unknown";
    }
    std::string name = "Unknown";
    if (locales[0].language) {
        name = FromLocale(locales[0].language, locales[0].country ? locales[0].country : "");
    }
    SDL_free(locales);
    return name;
}
