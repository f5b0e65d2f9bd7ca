#include "settings/TitleSetting.h"

#include "platform/device/SystemLanguage.h"

void TitleSetting::Start() {
    ShowFor(SystemLanguage::Name());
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
