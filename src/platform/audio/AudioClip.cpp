/*
 * Loads sounds by name and starts them through SDL_mixer, either as a chunk decoded whole or as
 * streamed music. Load serves repeated requests from a cache and leaves the rest to Decode, which
 * finds the file and fills a Decoded. The load type decides which start method works:
 * StartOnChannel needs a chunk, StartAsMusic needs music. After Unload the clip object lives on
 * for its holders, but both start methods return false.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/AudioDevice.h"
#include "platform/core/Debug.h"
#include "platform/files/Resources.h"

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <utility>

// Owns the mixer's handle. Decode fills one of the two pointers, by load type, and the other stays
// null.
struct AudioClip::Decoded {
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;

    ~Decoded() {
        if (chunk) {
            Mix_FreeChunk(chunk);
        }
        if (music) {
            Mix_FreeMusic(music);
        }
    }
};

namespace {
constexpr std::array<std::string_view, 2> kSoundExtensions = {".wav", ".ogg"};

using CacheKey = std::pair<std::string, AudioClip::LoadType>;

// The load type is part of the key, so one name can be cached twice, once as a chunk and once as
// music.
std::map<CacheKey, std::shared_ptr<AudioClip>>& Cache() {
    static std::map<CacheKey, std::shared_ptr<AudioClip>> cache;
    return cache;
}

// Seconds of a chunk, which the mixer has converted to the device's format.
float ChunkLength(const Mix_Chunk& chunk) {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0 || channels <= 0) {
        return 0.0f;
    }
    // For 16-bit stereo this is 16 / 8 * 2 = 4 bytes; at 44100 Hz a second takes 176400 bytes, so
    // a chunk of 352800 bytes lasts 2 seconds.
    const int bytesPerFrame = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    return static_cast<float>(chunk.alen) / static_cast<float>(bytesPerFrame * frequency);
}
} // namespace

AudioClip::AudioClip(std::string name, LoadType type, std::unique_ptr<Decoded> decoded, float length)
    : name_(std::move(name)), loadType_(type), decoded_(std::move(decoded)), length_(length) {}

// Defined here because the unique_ptr needs the complete Decoded to delete it.
AudioClip::~AudioClip() = default;

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view name, LoadType type) {
    CacheKey key{std::string(name), type};
    if (auto found = Cache().find(key); found != Cache().end()) {
        return found->second;
    }
    AudioDevice::Init();
    std::shared_ptr<AudioClip> clip = Decode(name, type);
    // A failed decode is not cached, so the next Load of that name tries again.
    if (clip) {
        Cache().emplace(std::move(key), clip);
    }
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string_view name, LoadType type) {
    std::optional<std::filesystem::path> path = Resources::ResolvePath(name, kSoundExtensions);
    if (!path) {
        Debug::LogError("AudioClip: no sound \"" + std::string(name) + "\" (.wav or .ogg) in the resources");
        return nullptr;
    }
    if (!AudioDevice::mixerOpen()) {
        // Nothing to decode with: a clip that plays silently, as everything does then.
        return std::shared_ptr<AudioClip>(new AudioClip(std::string(name), type, nullptr, 0.0f));
    }
    auto decoded = std::make_unique<Decoded>();
    float length = 0.0f;
    if (type == LoadType::Streaming) {
        decoded->music = Mix_LoadMUS(path->c_str());
        if (decoded->music) {
            // Mix_MusicDuration gives a negative number when the length is unknown, which becomes
            // 0 here.
            length = static_cast<float>(std::max(0.0, Mix_MusicDuration(decoded->music)));
        }
    } else {
        decoded->chunk = Mix_LoadWAV(path->c_str());
        if (decoded->chunk) {
            length = ChunkLength(*decoded->chunk);
        }
    }
    if (!decoded->chunk && !decoded->music) {
        Debug::LogError("AudioClip: cannot decode " + path->string() + " (" + Mix_GetError() + ")");
        return nullptr;
    }
    return std::shared_ptr<AudioClip>(new AudioClip(std::string(name), type, std::move(decoded), length));
}

// Others may still hold these clips, so each is unloaded explicitly; dropping the cache's pointers
// alone would not free their sound data. Clearing then makes the next Load decode afresh.
void AudioClip::UnloadAll() {
    for (auto& [key, clip] : Cache()) {
        clip->Unload();
    }
    Cache().clear();
}

bool AudioClip::loaded() const {
    return decoded_ != nullptr;
}

void AudioClip::Unload() {
    decoded_.reset();
}

bool AudioClip::StartOnChannel(int channel, bool loop) const {
    if (!decoded_ || !decoded_->chunk) {
        return false;
    }
    // The channel must be a definite number, since success means the mixer returned that same one.
    // The last argument counts repeats, so 0 plays once and -1 loops without end.
    return Mix_PlayChannel(channel, decoded_->chunk, loop ? -1 : 0) == channel;
}

bool AudioClip::StartAsMusic(bool loop) const {
    if (!decoded_ || !decoded_->music) {
        return false;
    }
    // Here the count is of plays, not repeats, so once is 1 rather than 0.
    return Mix_PlayMusic(decoded_->music, loop ? -1 : 1) == 0;
}
