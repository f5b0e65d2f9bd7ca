#include "AudioFixture.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>
#include <vector>

namespace {
// The device plays in real time; waits are bounded so that a fault fails instead of hanging.
bool WaitFor(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

std::vector<int16_t> ReadSamples(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

int Loudest(const std::vector<int16_t>& samples, size_t from = 0) {
    int loudest = 0;
    for (size_t i = from; i < samples.size(); ++i) {
        loudest = std::max(loudest, std::abs(static_cast<int>(samples[i])));
    }
    return loudest;
}
} // namespace

TEST_F(AudioFixture, DeviceThatDoesNotOpenMeansSilentSoundWithOneWarning) {
    StartAudio("no-such-driver");
    EXPECT_EQ(AudioDevice::mode(), AudioDevice::Mode::Silent);
    EXPECT_TRUE(AudioDevice::mixerOpen());
    ASSERT_EQ(log.sink().lines().size(), 1u);
    EXPECT_EQ(log.sink().lines()[0].type, LogType::Warning);
    EXPECT_TRUE(log.Contains("AudioDevice: no audio device (Audio target 'no-such-driver' not available); "
                             "sounds are silent"));

    // Clips still decode, and playing is timed on the engine clock.
    auto clip = AudioClip::Load("sounds/beep");
    ASSERT_TRUE(clip);
    AudioSource* source = MakeSource(clip);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Step(15);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(log.sink().lines().size(), 1u);
}

// SDL's disk driver is a real device that writes what it plays to a file (44.1 kHz, 16-bit
// stereo), so these tests hear the mixer's output.
class DiskAudio : public AudioFixture {
  protected:
    void SetUp() override {
        AudioFixture::SetUp();
        setenv("SDL_DISKAUDIOFILE", output().c_str(), 1);
        StartAudio("disk");
        ASSERT_EQ(AudioDevice::mode(), AudioDevice::Mode::Device);
    }

    void TearDown() override {
        AudioFixture::TearDown();
        unsetenv("SDL_DISKAUDIOFILE");
    }

    std::filesystem::path output() const { return dir.path() / "out.raw"; }
    size_t outputBytes() const {
        std::error_code ec;
        return static_cast<size_t>(std::filesystem::file_size(output(), ec));
    }

    // Plays the clip once on a new source and returns everything the device wrote.
    std::vector<int16_t> RecordOnce(bool muted) {
        AudioSource* source = MakeSource(AudioClip::Load("sounds/beep"));
        source->setMute(muted);
        source->Play();
        EXPECT_TRUE(source->isPlaying());
        EXPECT_TRUE(WaitFor([&] { return !source->isPlaying(); }));
        AudioDevice::Shutdown();
        return ReadSamples(output());
    }

    TempDir dir;
};

TEST_F(DiskAudio, UnmutedSourceIsHeard) {
    EXPECT_TRUE(log.Contains(LogType::Log, "AudioDevice: sound through the \"disk\" audio driver"));
    EXPECT_GT(Loudest(RecordOnce(false)), 4000);
}

TEST_F(DiskAudio, MutedSourcePlaysUnheard) {
    EXPECT_EQ(Loudest(RecordOnce(true)), 0);
}

TEST_F(DiskAudio, MutingPlayingMusicSilencesItAndItKeepsPlaying) {
    AudioSource* music = MakeSource(AudioClip::Load("sounds/beep", AudioClip::LoadType::Streaming), true);
    music->Play();
    ASSERT_TRUE(WaitFor([&] { return outputBytes() > 64 * 1024; }));
    EXPECT_GT(Loudest(ReadSamples(output())), 4000);

    music->setMute(true);
    // Whatever the device has buffered or written late belongs before this mark.
    const size_t silentFrom = outputBytes() + 64 * 1024;
    ASSERT_TRUE(WaitFor([&] { return outputBytes() > silentFrom + 64 * 1024; }));
    EXPECT_TRUE(music->isPlaying());
    AudioDevice::Shutdown();
    EXPECT_EQ(Loudest(ReadSamples(output()), silentFrom / 2), 0);
}
