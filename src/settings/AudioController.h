// The game's two audio sources, background music and sound effects, the effect clips, and
// the stored switches that mute them ("MusicSwitch" and "SoundSwitch", "True" or "False",
// absent counting as "True"). The settings panel stores the switches; this component
// applies them. Reached through Instance(); its object survives scene loads.
#pragma once

#include "data/VelSingleMono.h"
#include "platform/core/Ref.h"

#include <memory>

class AudioClip;
class AudioSource;

class AudioController : public VelSingleMono<AudioController> {
  public:
    // The game's sounds in the built-in resources.
    static constexpr const char* kMusicClipName = "sounds/bgm";
    static constexpr const char* kButtonClipName = "sounds/button";
    static constexpr const char* kChangePaletteClipName = "sounds/changePalette";
    static constexpr const char* kChooseColorClipName = "sounds/chooseColor";
    static constexpr const char* kChooseTabClipName = "sounds/chooseTab";
    static constexpr const char* kSetColorClipName = "sounds/setColor";
    static constexpr const char* kFinishClipName = "sounds/finish";

    Ref<AudioSource> bgmSouce;
    Ref<AudioSource> audioSource;
    std::shared_ptr<AudioClip> buttonClip;
    std::shared_ptr<AudioClip> changePaletteClip;
    std::shared_ptr<AudioClip> chooseColorClip;
    std::shared_ptr<AudioClip> chooseTabClip;
    std::shared_ptr<AudioClip> setColorClip;
    std::shared_ptr<AudioClip> finishClip;

    // The scene data of the first scene: an "AudioController" object with the looping
    // background music (playing from the start, muted at once when the music is switched
    // off), the effect source and the game's clips.
    static AudioController* Create();

    void Awake() override;
    // Applies the stored switches: sound first, then music.
    void Start() override;

    // Mutes the music when _state is false, unmutes it when true; stores nothing.
    void MusicSwitch(bool _state);
    // The same for the sound effects.
    void SoundSwitch(bool _state);
    // Whether the stored switch is "True"; absent counts as "True".
    bool GetMusicState() const;
    bool GetSoundState() const;

    // Each puts its clip on the effect source and plays it, cutting off any effect still
    // playing.
    void PlayButton();
    void PlayChangePalette();
    void PlayChooseColor();
    void PlayChooseTab();
    void PlaySetColor();
    void PlayFinish();

  private:
    void PlayEffect(const std::shared_ptr<AudioClip>& clip);
};
