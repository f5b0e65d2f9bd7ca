/*
 * Picks one font file and remembers the answer. FindFontPath runs Locate once and keeps its
 * result, even an empty one, until SetFontPath resets it. Without a configured path, fontconfig is
 * asked for the preferred family and then for any font that covers Chinese.
 */
#include "platform/text/FontLocator.h"

#include "platform/core/Debug.h"
#include "platform/files/FileUtil.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace {
// done is separate from found so that a failed search also counts as finished and its error line
// is not repeated at each call.
struct Lookup {
    std::string configured;
    bool done = false;
    std::optional<std::string> found;
};

Lookup& TheLookup() {
    static Lookup lookup;
    return lookup;
}

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// The file of the best match for the pattern, if that match covers Chinese.
std::optional<std::string> BestMatch(FcPattern* pattern) {
    // Fontconfig needs both substitutions, in this order, before it can match.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(nullptr, pattern, &result));
    if (!match || result != FcResultMatch) {
        return std::nullopt;
    }
    FcLangSet* langs = nullptr;
    FcChar8* file = nullptr;
    // Matching returns the nearest font even when the wanted family is not installed, hence the
    // language test. An entry that differs from zh-cn only in territory passes.
    if (FcPatternGetLangSet(match.get(), FC_LANG, 0, &langs) != FcResultMatch ||
        FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("zh-cn")) == FcLangDifferentLang ||
        FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        return std::nullopt;
    }
    // langs and file belong to the match, so the path is copied before the match is destroyed on
    // return.
    return std::string(reinterpret_cast<const char*>(file));
}
} // namespace

void FontLocator::SetFontPath(const std::string& path) {
    TheLookup() = Lookup{path, false, std::nullopt};
}

std::optional<std::string> FontLocator::FindFontPath() {
    Lookup& lookup = TheLookup();
    if (!lookup.done) {
        lookup.found = Locate(lookup.configured);
        lookup.done = true;
    }
    return lookup.found;
}

std::optional<std::string> FontLocator::Locate(const std::string& configured) {
    if (!configured.empty()) {
        if (FileUtil::Exists(configured)) {
            return configured;
        }
        // A configured file that is missing ends the search; fontconfig is not tried in its place.
        Debug::LogError("Font: the font file " + configured + " does not exist");
        return std::nullopt;
    }
    if (auto found = QueryFontconfig()) {
        return found;
    }
    Debug::LogError("Font: no font for Chinese text found; install fonts-wqy-microhei or set a font file");
    return std::nullopt;
}

std::optional<std::string> FontLocator::QueryFontconfig() {
    if (!FcInit()) {
        return std::nullopt;
    }
    Pattern preferred(FcPatternCreate());
    FcPatternAddString(preferred.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(kPreferredFamily));
    if (auto file = BestMatch(preferred.get())) {
        return file;
    }
    Pattern chinese(FcPatternCreate());
    FcLangSet* langs = FcLangSetCreate();
    FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcPatternAddLangSet(chinese.get(), FC_LANG, langs);
    // The pattern holds its own copy of the language set, so this one is freed here.
    FcLangSetDestroy(langs);
    return BestMatch(chinese.get());
}
