/*
 * Copies the text for a key into the text control on the same object, and settles which language
 * the interface uses. UseLanguage must run before LocalizationRoot loads its table, which holds
 * one language. Start copies from that table once, so a later change of language does not reach
 * texts already set.
 */
#include "data/LocalLanguage.h"

#include "data/InterfaceLanguage.h"
#include "data/LocalizationRoot.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/device/SystemLanguage.h"
#include "platform/ui/Text.h"

void LocalLanguage::Start() {
    Text* text = GetComponent<Text>();
    if (!text) {
        Debug::LogWarning("LocalLanguage: no text control on \"" + gameObject()->name() + "\" for the key " +
                          key);
        return;
    }
    LocalizationRoot* table = LocalizationRoot::inst();
    if (!table) {
        Debug::LogWarning("LocalLanguage: the interface texts are not loaded; \"" + key +
                          "\" keeps its text");
        return;
    }
    text->setText(table->GetLocalizedValue(key));
}

void LocalLanguage::UseLanguage(const std::string& langOption) {
    if (langOption == "zh") {
        InterfaceLanguage::SetSystemLanguage("ChineseSimplified");
        return;
    }
    if (langOption == "en") {
        InterfaceLanguage::SetSystemLanguage("English");
        return;
    }
    if (!langOption.empty()) {
        Debug::LogWarning("LocalLanguage: unknown language \"" + langOption +
                          "\"; following the system language");
    }
    // An empty option and an unknown one both end here, the empty one without a warning.
    InterfaceLanguage::SetSystemLanguage(SystemLanguage::Name());
}
