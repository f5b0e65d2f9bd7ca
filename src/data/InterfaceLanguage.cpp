/*
 * Derives the interface language from the system language's name and caches it; setting a name
 * empties the cache, so the next read works the language out again.
 */
#include "data/InterfaceLanguage.h"

// An empty optional means the language has not been worked out yet.
std::optional<Lang>& InterfaceLanguage::cached() {
    static std::optional<Lang> lang;
    return lang;
}

std::string& InterfaceLanguage::systemLanguage() {
    static std::string name = "English";
    return name;
}

const std::string& InterfaceLanguage::SystemLanguageName() {
    return systemLanguage();
}

void InterfaceLanguage::SetSystemLanguage(const std::string& name) {
    systemLanguage() = name;
    cached().reset();
}

Lang InterfaceLanguage::Current() {
    std::optional<Lang>& lang = cached();
    if (!lang) {
        const std::string& name = systemLanguage();
        bool chinese = name == "Chinese" || name == "ChineseSimplified" || name == "ChineseTraditional";
        lang = chinese ? Lang::zh : Lang::en;
    }
    return *lang;
}
