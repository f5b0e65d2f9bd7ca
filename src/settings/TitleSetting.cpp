/*
 * Looks for "Chinese" anywhere in the language name, so "ChineseSimplified" and
 * "ChineseTraditional" both match, and skips a variant that is not set.
 */
#include "settings/TitleSetting.h"

#include "data/InterfaceLanguage.h"

void TitleSetting::Start() {
    ShowFor(InterfaceLanguage::SystemLanguageName());
}

void TitleSetting::ShowFor(const std::string& systemLanguage) {
    bool chinese = systemLanguage.find("Chinese") != std::string::npos;
    if (cn_pro) {
        cn_pro->SetActive(chinese);
    }
    if (en_pro) {
        en_pro->SetActive(!chinese);
    }
}
