/*
 * Handles the settings panel's buttons: the two sound switches, contact, the legal documents and
 * closing. A switch press goes through Flip, which inverts the stored value, applies it to the
 * running audio and saves it. The icons are then redrawn from storage, so no on or off state is
 * kept here.
 */
#include "settings/SettingPanelUI.h"

#include "data/DocumentServer.h"
#include "data/MenuPanels.h"
#include "data/StoredKeys.h"
#include "platform/core/Debug.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "settings/AudioController.h"
#include "settings/ContactPanelUI.h"

namespace {

// The stored switch, "True" or "False"; absent counts as on (a fresh install plays).
bool StoredOn(const char* key) {
    // Only the exact text "True" is on, the same rule AudioController applies when it reads these
    // keys.
    return PlayerPrefs::GetString(key, "True") == "True";
}

// Flips a stored switch, applies it through `apply` and saves the store.
void Flip(const char* key, void (AudioController::*apply)(bool)) {
    bool on = !StoredOn(key);
    if (AudioController* audio = AudioController::Instance()) {
        (audio->*apply)(on);
    } else {
        // The flipped value is still written below, and AudioController applies it from storage
        // when it is next created.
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
    // A missing toggle, or a target graphic that is not an Image, leaves the icon alone.
    if (auto* image = toggle ? dynamic_cast<Image*>(toggle->targetGraphic()) : nullptr) {
        image->setSprite(on ? hightImage : darkImage);
    }
}

void SettingPanelUI::OnClickMusic() {
    Flip(StoredKeys::MusicSwitch, &AudioController::MusicSwitch);
    // Has to follow Flip, since the icon is taken from the stored value.
    UpdateAudioState();
}

void SettingPanelUI::OnClickSound() {
    Flip(StoredKeys::SoundSwitch, &AudioController::SoundSwitch);
    UpdateAudioState();
}

void SettingPanelUI::OnClickcontactUs() {
    if (menuPanels) {
        menuPanels->ContactPanelState(true);
    }
    if (ContactPanelUI* contact = ContactPanelUI::Instance()) {
        // Sets the type on each opening, since an earlier one may have left it at feedBack.
        contact->InitPanel(PanelType::contactUs);
    }
}

void SettingPanelUI::OnClickPrivacy() {
    DocumentServer::Open(DocumentServer::kPrivacyPath);
}

void SettingPanelUI::OnClickProtocol() {
    DocumentServer::Open(DocumentServer::kTermsPath);
}

void SettingPanelUI::OnClickClose() {
    if (menuPanels) {
        menuPanels->SettingPanelState(false);
    }
}
