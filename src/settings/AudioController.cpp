/*
 * Builds the game's lasting sound object and plays through two sources, one for music and one for
 * effects. Create wires the sources and clips while the object is inactive, then activates it;
 * Start reads the stored switches again and applies them as mutes. The public Play methods hand
 * their clip to PlayEffect, so the effects share a single source.
 */
#include "settings/AudioController.h"

#include "data/StoredKeys.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"

#include <string>

namespace {
constexpr const char* kOn = "True";
constexpr const char* kOff = "False";

// The match is exact: "True" is on, an absent key falls back to on, and other text, "true"
// included, is off. Text that is neither spelling also logs a warning.
bool StoredSwitchIsOn(const char* key) {
    const std::string value = PlayerPrefs::GetString(key, kOn);
    if (value != kOn && value != kOff) {
        Debug::LogWarning(std::string("AudioController: stored \"") + key + "\" is \"" + value +
                          "\", not \"True\" or \"False\"; it counts as off");
    }
    return value == kOn;
}
} // namespace

AudioController* AudioController::Create() {
    GameObject* object = GameObject::Create("AudioController");
    // Set up while inactive, so that nothing plays before the sources have their mute.
    object->SetActive(false);
    auto* controller = object->AddComponent<AudioController>();
    auto* music = object->AddComponent<AudioSource>(
        AudioClip::Load(kMusicClipName, AudioClip::LoadType::Streaming), true);
    music->setMute(!controller->GetMusicState());
    auto* effects = object->AddComponent<AudioSource>();
    // This source has no clip yet and stays silent until PlayEffect gives it one.
    effects->setPlayOnAwake(false);
    // GetSoundState reads only the stored preferences, so it works before the controller's own
    // source fields are filled.
    effects->setMute(!controller->GetSoundState());
    controller->bgmSouce = music;
    controller->audioSource = effects;
    controller->buttonClip = AudioClip::Load(kButtonClipName);
    controller->changePaletteClip = AudioClip::Load(kChangePaletteClipName);
    controller->chooseColorClip = AudioClip::Load(kChooseColorClipName);
    controller->chooseTabClip = AudioClip::Load(kChooseTabClipName);
    controller->setColorClip = AudioClip::Load(kSetColorClipName);
    controller->finishClip = AudioClip::Load(kFinishClipName);
    object->SetActive(true);
    return controller;
}

void AudioController::Awake() {
    SceneManager::DontDestroyOnLoad(gameObject());
}

void AudioController::Start() {
    SoundSwitch(GetSoundState());
    MusicSwitch(GetMusicState());
}

void AudioController::MusicSwitch(bool _state) {
    if (bgmSouce) {
        bgmSouce->setMute(!_state);
    }
}

void AudioController::SoundSwitch(bool _state) {
    if (audioSource) {
        audioSource->setMute(!_state);
    }
}

bool AudioController::GetMusicState() const {
    return StoredSwitchIsOn(StoredKeys::MusicSwitch);
}

bool AudioController::GetSoundState() const {
    return StoredSwitchIsOn(StoredKeys::SoundSwitch);
}

void AudioController::PlayButton() {
    PlayEffect(buttonClip);
}

void AudioController::PlayChangePalette() {
    PlayEffect(changePaletteClip);
}

void AudioController::PlayChooseColor() {
    PlayEffect(chooseColorClip);
}

void AudioController::PlayChooseTab() {
    PlayEffect(chooseTabClip);
}

void AudioController::PlaySetColor() {
    PlayEffect(setColorClip);
}

// Without an effect source the call does nothing. The clip is set before Play because the source
// still holds the previous effect's clip, or none at the first call.
void AudioController::PlayEffect(const std::shared_ptr<AudioClip>& clip) {
    if (!audioSource) {
        return;
    }
    audioSource->setClip(clip);
    audioSource->Play();
}

void AudioController::PlayFinish() {
    PlayEffect(finishClip);
}
