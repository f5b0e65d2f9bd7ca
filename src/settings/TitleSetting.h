// Shows the Chinese or the English variant of a piece of title art, by the device's system
// language: Chinese (simplified or traditional) shows cn_pro, every other language en_pro.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>

class TitleSetting : public Component {
  public:
    Ref<GameObject> en_pro;
    Ref<GameObject> cn_pro;

    void Start() override;

    // The variant for a system language name ("ChineseSimplified", "English", ...).
    void ShowFor(const std::string& systemLanguage);
};
