#include "settings/SettingPanelUI.h"

#include "analytics/BuildSettings.h"
#include "data/StoredKeys.h"
#include "menus/UIMain.h"
#include "platform/core/Debug.h"
#include "platform/device/UrlOpener.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "settings/AudioController.h"
#include "settings/ContactPanelUI.h"

namespace {

// The stored switch, "True" or "False"; absent counts as on (a fresh install plays).
bool StoredOn(const char* key) {
    return PlayerPrefs::GetString(key, "True") == "True";
}

// Flips a stored switch, applies it through `apply` and saves the store.
void Flip(const char* key, void (AudioController::*apply)(bool)) {
    bool on = !StoredOn(key);
    if (AudioController* audio = AudioController::Instance()) {
        (audio->*apply)(on);
    } else {
        Debug::LogWarning(std::string("SettingPanelUI: no audio controller; ") + key + " is only stored");
    }
    PlayerPrefs::SetString(key, on ? "True" : "False");
    PlayerPrefs::Save();
}

} // namespace

void SettingPanelUI::InitSetting() {
    UpdateAudioState();
    if (btnsLayoutGroup) {
        btnsLayoutGroup->setSpacing(kButtonSpacing);
    }
}

void SettingPanelUI::UpdateAudioState() {
    ShowState(musicToggle.get(), StoredOn(StoredKeys::MusicSwitch));
    ShowState(soundToggle.get(), StoredOn(StoredKeys::SoundSwitch));
}

void SettingPanelUI::ShowState(Toggle* toggle, bool on) const {
    if (auto* image = toggle ? dynamic_cast<Image*>(toggle->targetGraphic()) : nullptr) {
        image->setSprite(on ? hightImage : darkImage);
    }
}

void SettingPanelUI::OnClickMusic() {
    Flip(StoredKeys::MusicSwitch, &AudioController::MusicSwitch);
    UpdateAudioState();
}

void SettingPanelUI::OnClickSound() {
    Flip(StoredKeys::SoundSwitch, &AudioController::SoundSwitch);
    UpdateAudioState();
}

void SettingPanelUI::OnClickcontactUs() {
    if (UIMain* menu = UIMain::Instance()) {
        menu->ContactPanelState(true);
    }
    if (ContactPanelUI* contact = ContactPanelUI::Instance()) {
        contact->InitPanel(PanelType::contactUs);
    }
}

std::string SettingPanelUI::DocumentUrl(const std::string& path) {
    std::string host = BuildSettings::Current().documentHost;
    while (!host.empty() && host.back() == '/') {
        host.pop_back();
    }
    if (host.empty()) {
        Debug::LogWarning("SettingPanelUI: no document server is set; cannot open " + path);
        return "";
    }
    return host + path;
}

void SettingPanelUI::OnClickPrivacy() {
    if (std::string url = DocumentUrl(kPrivacyPath); !url.empty()) {
        UrlOpener::Open(url);
    }
}

void SettingPanelUI::OnClickProtocol() {
    if (std::string url = DocumentUrl(kTermsPath); !url.empty()) {
        UrlOpener::Open(url);
    }
}

void SettingPanelUI::OnClickClose() {
    if (UIMain* menu = UIMain::Instance()) {
        menu->SettingPanelState(false);
    }
}
