// A sound loaded by name from the built-in resources ("sounds/button" finds
// sounds/button.wav or .ogg under assets/Resources), decoded once and shared. Effects are
// decoded into memory; music is streamed from its file while it plays. No editing of the
// samples, no loading from outside the resources.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class AudioClip {
  public:
    enum class LoadType { DecompressOnLoad, Streaming };

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The clip of that name and load type, decoded on the first request and the same
    // object afterwards. Starts the audio device if it is not started yet. Null, with an
    // error line, when there is no such sound or its file does not decode.
    static std::shared_ptr<AudioClip> Load(std::string_view name, LoadType type = LoadType::DecompressOnLoad);
    // Frees the decoded sound of every loaded clip and forgets them; clips still held
    // elsewhere stay valid objects that no longer play. The audio device calls it when
    // it shuts down.
    static void UnloadAll();

    const std::string& name() const { return name_; }
    LoadType loadType() const { return loadType_; }
    // Seconds; 0 when the decoder cannot tell (some streamed formats).
    float length() const { return length_; }
    // Whether the decoded sound is in memory: false once unloaded, and for a clip loaded
    // while no mixer could be opened at all.
    bool loaded() const;

  private:
    friend class AudioDevice;
    struct Decoded;

    AudioClip(std::string name, LoadType type, std::unique_ptr<Decoded> decoded, float length);
    static std::shared_ptr<AudioClip> Decode(std::string_view name, LoadType type);
    void Unload();
    // Starts the decoded sound on a mixing channel or on the music stream; false when the
    // clip is unloaded or of the other load type, or the mixer refuses.
    bool StartOnChannel(int channel, bool loop) const;
    bool StartAsMusic(bool loop) const;

    std::string name_;
    LoadType loadType_;
    std::unique_ptr<Decoded> decoded_;
    float length_;
};
