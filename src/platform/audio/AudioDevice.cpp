/*
 * Hands out numbered voices for playing sounds and ties each number to a mixing channel, to the
 * single music stream or, in silent mode, to an end time on the clock. One DeviceState, reached
 * through State(), holds the mode and these ties. Init picks the mode, and the playing calls
 * branch on it; while it is Closed, Play gives 0 and the other voice calls do nothing. A number
 * whose channel or stream has passed to a newer sound matches nothing, so a late call with it
 * cannot touch that sound.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {
constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
// In sample frames: 1024 at 44100 Hz is about 23 ms of sound per mixed buffer.
constexpr int kChunkSize = 1024;
constexpr int kMixingChannels = 16;
// End time of a looping silent voice; no clock value reaches it, so such a voice ends only by
// being stopped or replaced.
constexpr double kForever = std::numeric_limits<double>::infinity();

struct DeviceState {
    AudioDevice::Mode mode = AudioDevice::Mode::Closed;
    bool mixerOpen = false;
    bool driverHintSet = false;
    // Starts at 1 because 0 means no voice.
    uint64_t nextVoice = 1;
    // 0 when there is none. On a device it stays set after the music runs out by itself, so
    // readers also ask Mix_PlayingMusic.
    uint64_t musicVoice = 0;
    // On a device: the voice last started on each mixing channel.
    std::vector<uint64_t> channelVoices;
    // Silent: when each voice stops playing, on the engine's real-time clock.
    std::unordered_map<uint64_t, double> silentVoiceEnds;
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

double Now() {
    return Time::realtimeSinceStartupAsDouble();
}

// Scales 0..1 to the mixer's 0..128, so 0.5 becomes 64. The clamp matters at both ends: SDL_mixer
// takes a negative volume as a query and changes nothing, and a scaled one-shot may ask for more
// than 1.
int ToMixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Opens SDL's audio and the mixer on the driver SDL picks (SDL_AUDIODRIVER or the hint).
// On failure nothing stays open and the reason is SDL_GetError().
bool OpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSize) != 0) {
        // Copied before the subsystem closes, since SDL keeps its error in a buffer that later
        // calls may overwrite; it is then put back for the caller.
        std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetError("%s", reason.c_str());
        return false;
    }
    return true;
}

void EnterSilentMode(std::string_view reason) {
    DeviceState& state = State();
    state.mode = AudioDevice::Mode::Silent;
    Debug::LogWarning("AudioDevice: no audio device (" + std::string(reason) + "); sounds are silent");
}

void EnterDeviceMode(std::string_view driver) {
    DeviceState& state = State();
    state.mode = AudioDevice::Mode::Device;
    Mix_AllocateChannels(kMixingChannels);
    // The index is the mixing channel's number, so the size must match the channels allocated
    // above.
    state.channelVoices.assign(kMixingChannels, 0);
    Debug::Log("AudioDevice: sound through the \"" + std::string(driver) + "\" audio driver");
}

// Clips keep decoding on the dummy driver, so they load and know their lengths.
void OpenDummyMixer() {
    DeviceState& state = State();
    // Override priority is needed for the hint to win over an SDL_AUDIODRIVER set in the
    // environment. The result is kept so that Shutdown resets the hint only if it was set here.
    state.driverHintSet = SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    state.mixerOpen = OpenMixer();
}

// Gets a channel ready for a new effect. With all 16 busy, the one started longest ago is halted;
// its old voice number stays in channelVoices until PlayEffect writes the new one over it.
int TakeChannel() {
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        channel = Mix_GroupOldest(-1);
        Mix_HaltChannel(channel);
    }
    return channel;
}

// Gives -1 for a voice that is not on a channel, such as one whose channel was reused. Callers
// rule out voice 0 first, because unused channels hold 0 and would match.
int ChannelOf(uint64_t voice) {
    const std::vector<uint64_t>& voices = State().channelVoices;
    auto found = std::find(voices.begin(), voices.end(), voice);
    return found == voices.end() ? -1 : static_cast<int>(found - voices.begin());
}

// Nothing signals the end of a silent voice, so ended ones are dropped here, when a sound starts
// or the count is asked for. An end time equal to now counts as ended, in line with the strict
// comparison in IsPlaying.
void ForgetEndedSilentVoices() {
    DeviceState& state = State();
    const double now = Now();
    std::erase_if(state.silentVoiceEnds, [now](const auto& entry) { return entry.second <= now; });
    if (!state.silentVoiceEnds.contains(state.musicVoice)) {
        state.musicVoice = 0;
    }
}

uint64_t PlaySilently(const AudioClip& clip, bool loop) {
    DeviceState& state = State();
    ForgetEndedSilentVoices();
    const uint64_t voice = state.nextVoice++;
    if (clip.loadType() == AudioClip::LoadType::Streaming) {
        state.silentVoiceEnds.erase(state.musicVoice);
        state.musicVoice = voice;
    }
    state.silentVoiceEnds[voice] = loop ? kForever : Now() + clip.length();
    return voice;
}

} // namespace

void AudioDevice::Init() {
    DeviceState& state = State();
    if (state.mode != Mode::Closed) {
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (!OpenMixer()) {
        // Saved first, because opening the dummy mixer makes SDL calls that can replace the error
        // text.
        std::string reason = SDL_GetError();
        OpenDummyMixer();
        EnterSilentMode(reason);
        return;
    }
    // Set even if the driver turns out to be the dummy one: clips still need the mixer for
    // decoding, and Shutdown must close it.
    state.mixerOpen = true;
    const std::string driver = SDL_GetCurrentAudioDriver();
    if (driver == "dummy") {
        EnterSilentMode("the dummy audio driver");
        return;
    }
    EnterDeviceMode(driver);
}

void AudioDevice::Shutdown() {
    DeviceState& state = State();
    if (state.mode == Mode::Closed) {
        return;
    }
    // Playback stops before UnloadAll, so the mixer is not reading a sound while it is freed.
    if (state.mixerOpen) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    // Decoded sounds belong to the mixer: free them before it closes.
    AudioClip::UnloadAll();
    if (state.mixerOpen) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Mix_Quit();
    // Without the reset, a later Init would be held to the dummy driver and stay silent.
    if (state.driverHintSet) {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    // The counter outlives the reset so that numbers are not reused: if voice 7 was the last
    // before Shutdown, the next Init continues with 8, and a source still holding 7 matches
    // nothing.
    const uint64_t nextVoice = state.nextVoice;
    state = DeviceState{};
    state.nextVoice = nextVoice;
}

AudioDevice::Mode AudioDevice::mode() {
    return State().mode;
}

bool AudioDevice::mixerOpen() {
    return State().mixerOpen;
}

int AudioDevice::playingCount() {
    DeviceState& state = State();
    if (state.mode == Mode::Silent) {
        ForgetEndedSilentVoices();
        return static_cast<int>(state.silentVoiceEnds.size());
    }
    // The stored numbers outlast their sounds, so the mixer is asked as well. When closed, there
    // is no music voice and no channel entry, so the count is 0 without a mixer call.
    int count = (state.musicVoice != 0 && Mix_PlayingMusic()) ? 1 : 0;
    for (size_t channel = 0; channel < state.channelVoices.size(); ++channel) {
        if (state.channelVoices[channel] != 0 && Mix_Playing(static_cast<int>(channel))) {
            ++count;
        }
    }
    return count;
}

uint64_t AudioDevice::Play(const AudioClip& clip, bool loop, float volume) {
    switch (State().mode) {
    case Mode::Closed:
        return 0;
    case Mode::Silent:
        return PlaySilently(clip, loop);
    case Mode::Device:
        break;
    }
    return clip.loadType() == AudioClip::LoadType::Streaming ? PlayMusic(clip, loop, volume)
                                                             : PlayEffect(clip, loop, volume);
}

uint64_t AudioDevice::PlayMusic(const AudioClip& clip, bool loop, float volume) {
    Mix_VolumeMusic(ToMixerVolume(volume));
    if (!clip.StartAsMusic(loop)) {
        Debug::LogWarning("AudioDevice: cannot play the music \"" + clip.name() + "\" (" + Mix_GetError() +
                          ")");
        return 0;
    }
    DeviceState& state = State();
    state.musicVoice = state.nextVoice++;
    return state.musicVoice;
}

uint64_t AudioDevice::PlayEffect(const AudioClip& clip, bool loop, float volume) {
    const int channel = TakeChannel();
    // A channel keeps the volume of its previous sound, so it is set for each new one, before the
    // start so that the first samples are right.
    Mix_Volume(channel, ToMixerVolume(volume));
    if (!clip.StartOnChannel(channel, loop)) {
        Debug::LogWarning("AudioDevice: cannot play the sound \"" + clip.name() + "\" (" + Mix_GetError() +
                          ")");
        return 0;
    }
    DeviceState& state = State();
    // Overwriting the entry retires the voice that had this channel before; stopping that old
    // number no longer reaches the channel.
    state.channelVoices[static_cast<size_t>(channel)] = state.nextVoice++;
    return state.channelVoices[static_cast<size_t>(channel)];
}

void AudioDevice::Stop(uint64_t voice) {
    DeviceState& state = State();
    if (voice == 0 || state.mode == Mode::Closed) {
        return;
    }
    if (state.mode == Mode::Silent) {
        state.silentVoiceEnds.erase(voice);
    } else if (voice == state.musicVoice) {
        Mix_HaltMusic();
    } else if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
        state.channelVoices[static_cast<size_t>(channel)] = 0;
    }
    // Reached in both modes: silent music also keeps its number here, beside its entry in
    // silentVoiceEnds.
    if (voice == state.musicVoice) {
        state.musicVoice = 0;
    }
}

bool AudioDevice::IsPlaying(uint64_t voice) {
    DeviceState& state = State();
    if (voice == 0 || state.mode == Mode::Closed) {
        return false;
    }
    if (state.mode == Mode::Silent) {
        auto found = state.silentVoiceEnds.find(voice);
        return found != state.silentVoiceEnds.end() && Now() < found->second;
    }
    if (voice == state.musicVoice) {
        return Mix_PlayingMusic() != 0;
    }
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

// Silent voices carry no volume, so only device mode has anything to change.
void AudioDevice::SetVolume(uint64_t voice, float volume) {
    DeviceState& state = State();
    if (voice == 0 || state.mode != Mode::Device) {
        return;
    }
    if (voice == state.musicVoice) {
        Mix_VolumeMusic(ToMixerVolume(volume));
    } else if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_Volume(channel, ToMixerVolume(volume));
    }
}
