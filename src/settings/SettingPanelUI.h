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

class MenuPanels;
class Sprite;
class Toggle;
class VerticalLayoutGroup;

class SettingPanelUI : public VelSingleMono<SettingPanelUI> {
  public:
    static constexpr float kButtonSpacing = -276.0f;
    // The menu's panel switches; set by the scene's builder (none: nothing to switch).
    MenuPanels* menuPanels = nullptr;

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

  private:
    void ShowState(Toggle* toggle, bool on) const;
};
