/*
 * Keeps the voice number of the source's own clip and a list of one-shot voices, and passes all
 * playing to AudioDevice. Volume and mute combine in heardVolume, which is applied at each start
 * and sent again to the running voices when either changes. Voice 0 means nothing is playing, and
 * AudioDevice ignores it, so calls here pass voice_ on unchecked.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Debug.h"

#include <algorithm>
#include <string>
#include <utility>

AudioSource::AudioSource(std::shared_ptr<AudioClip> clip, bool loop) : clip_(std::move(clip)), loop_(loop) {}

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves it playing.
    if (clip != clip_) {
        AudioDevice::Stop(voice_);
        voice_ = 0;
    }
    clip_ = std::move(clip);
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::Play() {
    if (!clip_ || !CanPlay("Play")) {
        return;
    }
    // Stopped first, or the old effect would play on with no number left to stop it by. voice_
    // becomes 0 if the device refuses.
    AudioDevice::Stop(voice_);
    voice_ = AudioDevice::Play(*clip_, loop_, heardVolume());
}

void AudioSource::Stop() {
    AudioDevice::Stop(voice_);
    voice_ = 0;
    for (const OneShot& shot : oneShots_) {
        AudioDevice::Stop(shot.voice);
    }
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    return AudioDevice::IsPlaying(voice_) ||
           std::any_of(oneShots_.begin(), oneShots_.end(),
                       [](const OneShot& shot) { return AudioDevice::IsPlaying(shot.voice); });
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip) {
        Debug::LogWarning("AudioSource: PlayOneShot on \"" + (gameObject() ? gameObject()->name() : name()) +
                          "\" was called without a clip");
        return;
    }
    if (!CanPlay("PlayOneShot")) {
        return;
    }
    // Pruned on each call so that the list does not grow with every shot fired.
    ForgetEndedOneShots();
    // The scale is stored apart from the volume so that ApplyVolume can work out the product
    // again: volume 0.5 with scale 1.5 plays at 0.75, and at 0.3 after setVolume(0.2).
    const float scale = std::max(0.0f, volumeScale);
    const uint64_t voice = AudioDevice::Play(*clip, false, heardVolume() * scale);
    if (voice != 0) {
        oneShots_.push_back({voice, scale});
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

bool AudioSource::CanPlay(const char* operation) const {
    if (isActiveAndEnabled()) {
        return true;
    }
    Debug::LogWarning(std::string("AudioSource: cannot ") + operation + " on \"" +
                      (gameObject() ? gameObject()->name() : name()) + "\": the source is not active");
    return false;
}

void AudioSource::ApplyVolume() {
    AudioDevice::SetVolume(voice_, heardVolume());
    ForgetEndedOneShots();
    for (const OneShot& shot : oneShots_) {
        AudioDevice::SetVolume(shot.voice, heardVolume() * shot.volumeScale);
    }
}

void AudioSource::ForgetEndedOneShots() {
    std::erase_if(oneShots_, [](const OneShot& shot) { return !AudioDevice::IsPlaying(shot.voice); });
}
