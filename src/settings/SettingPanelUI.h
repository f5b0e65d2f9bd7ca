// The settings panel of the main menu: the music and sound switches (stored as
// "MusicSwitch" / "SoundSwitch", applied by the AudioController), contact-us, and the
// privacy policy and terms of use, which open in the browser from the document server
// (its host is a build setting). The menu shows and hides the panel and calls InitSetting
// each time.
#pragma once

#include "data/VelSingleMono.h"
#include "platform/core/Ref.h"

#include <memory>
#include <string>

class Sprite;
class Toggle;
class VerticalLayoutGroup;

class SettingPanelUI : public VelSingleMono<SettingPanelUI> {
  public:
    static constexpr const char* kPrivacyPath = "/fennick_coloring/Privacy_policy_cn.html";
    static constexpr const char* kTermsPath = "/fennick_coloring/Terms_of_use_cn.html";
    static constexpr float kButtonSpacing = -276.0f;

    Ref<Toggle> musicToggle;
    Ref<Toggle> soundToggle;
    std::shared_ptr<Sprite> hightImage;
    std::shared_ptr<Sprite> darkImage;
    Ref<VerticalLayoutGroup> btnsLayoutGroup;

    void InitSetting();
    void UpdateAudioState();
    void OnClickMusic();
    void OnClickSound();
    void OnClickcontactUs();
    void OnClickPrivacy();
    void OnClickProtocol();
    void OnClickClose();

    // The document at path on the document server; empty (with a warning) when no host is set.
    static std::string DocumentUrl(const std::string& path);

  private:
    void ShowState(Toggle* toggle, bool on) const;
};
