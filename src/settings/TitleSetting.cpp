#include "settings/TitleSetting.h"

#include "menus/UIMain.h"

void TitleSetting::Start() {
    ShowFor(UIMain::SystemLanguageName());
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
