// A component that plays clips: one clip of its own (Play, Stop, loop) and any number of
// overlapping one-shots, all under the source's volume and mute. A muted source keeps
// playing without being heard, so unmuting resumes where the sound is. Disabling or
// destroying the source stops its sounds. No pitch, panning, spatial sound or pausing.
#pragma once

#include "platform/core/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

class AudioClip;

class AudioSource : public Component {
  public:
    AudioSource() = default;
    // A source set up with its clip before it wakes, as scene data is: with playOnAwake it
    // starts playing as soon as it is active.
    explicit AudioSource(std::shared_ptr<AudioClip> clip, bool loop = false);
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Another clip stops the one playing.
    void setClip(std::shared_ptr<AudioClip> clip);
    // Taken by the next Play.
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void setMute(bool mute);
    // 0 to 1.
    float volume() const { return volume_; }
    void setVolume(float volume);
    // Plays the clip whenever the source becomes active and enabled.
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }

    // Plays the clip from its start, cutting off the clip if it is still playing. Without
    // a clip nothing plays; on a source that is not active and enabled, a warning.
    void Play();
    // Stops the clip and the one-shots.
    void Stop();
    // Whether the clip or a one-shot is playing (in silent mode: for the clip's length).
    bool isPlaying() const;
    // Plays the clip once over whatever the source plays, at volume x volumeScale.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);

    void OnEnable() override;
    void OnDisable() override;

  private:
    struct OneShot {
        uint64_t voice;
        float volumeScale;
    };

    bool CanPlay(const char* operation) const;
    float heardVolume() const { return mute_ ? 0.0f : volume_; }
    void ApplyVolume();
    void ForgetEndedOneShots();

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    bool mute_ = false;
    float volume_ = 1.0f;
    bool playOnAwake_ = true;
    uint64_t voice_ = 0;
    std::vector<OneShot> oneShots_;
};
