// The sound output over SDL_mixer: music on the mixer's one music stream, effects on a
// set of mixing channels. Without an audio device (SDL_AUDIODRIVER=dummy, or the device
// does not open) it logs one warning and plays silently: clips still decode, and a sound
// "plays" for its length on the engine clock. No positional sound, no recording, no pausing.
#pragma once

#include <cstdint>

class AudioClip;

class AudioDevice {
  public:
    enum class Mode { Closed, Device, Silent };

    // Opens the system's audio device, or the silent output when there is none. Does
    // nothing when already started. The program calls it at start; loading a clip starts
    // it too. Never fails: a missing device is a warning.
    static void Init();
    // Stops every sound, unloads every clip (clips still held no longer play) and closes
    // the device. The program calls it at quit.
    static void Shutdown();

    static Mode mode();
    // Whether a mixer is open to decode clips with: on a device, and in silent mode on
    // SDL's dummy driver (which is always there in practice).
    static bool mixerOpen();
    // Sounds playing now, music included.
    static int playingCount();

    // Voices, for AudioSource: one playing sound each, named by a number that is never
    // reused; 0 is no voice. Volumes are 0 to 1 and apply at once. A Streaming clip plays
    // on the music stream and ends the music playing before it; an effect takes a free
    // channel, or the one that has played longest when all are busy.
    static uint64_t Play(const AudioClip& clip, bool loop, float volume);
    static void Stop(uint64_t voice);
    static bool IsPlaying(uint64_t voice);
    static void SetVolume(uint64_t voice, float volume);

  private:
    static uint64_t PlayMusic(const AudioClip& clip, bool loop, float volume);
    static uint64_t PlayEffect(const AudioClip& clip, bool loop, float volume);
};
