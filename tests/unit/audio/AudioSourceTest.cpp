/*
 * Exercises AudioSource, AudioClip and AudioDevice without a sound device. The dummy driver puts
 * AudioDevice in silent mode, where a clip ends when enough engine time has passed, so Step(n)
 * moves playback on by n frames of 1/60 s. The tests load a clip, give it to a source and then
 * read isPlaying on the source and playingCount on the device, which counts playing sounds across
 * the sources. AudioFixture shuts the device down after each test, so no clip or sound carries
 * over.
 */
#include "AudioFixture.h"

// Silent playback runs on the engine clock, so these tests step exact times.
class SilentAudio : public AudioFixture {
  protected:
    // The base SetUp must come first: it saves the caller's SDL_AUDIODRIVER before StartAudio
    // overwrites it. The other way round, TearDown would put back "dummy" instead of the caller's
    // value.
    void SetUp() override {
        AudioFixture::SetUp();
        StartAudio("dummy");
    }
};

TEST_F(SilentAudio, DummyDriverIsSilentWithOneWarning) {
    EXPECT_EQ(AudioDevice::mode(), AudioDevice::Mode::Silent);
    // A second Init, a load and a Play must not repeat the warning already logged in SetUp.
    AudioDevice::Init();
    auto clip = AudioClip::Load("sounds/beep");
    ASSERT_TRUE(clip);
    MakeSource(clip)->Play();
    EXPECT_EQ(log.sink().Count("AudioDevice: no audio device (the dummy audio driver); sounds are silent"),
              1u);
    EXPECT_EQ(log.sink().lines().size(), 1u);
}

TEST_F(SilentAudio, ClipPlaysForItsLengthAndLoopsUntilStopped) {
    auto clip = AudioClip::Load("sounds/beep");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length(), 0.2f, 0.001f);

    AudioSource* once = MakeSource(clip);
    AudioSource* looping = MakeSource(clip, true);
    EXPECT_FALSE(once->isPlaying());
    once->Play();
    looping->Play();
    Step(6); // 0.1 s
    EXPECT_TRUE(once->isPlaying());
    EXPECT_EQ(AudioDevice::playingCount(), 2);
    Step(7); // past 0.2 s
    EXPECT_FALSE(once->isPlaying());
    // Ten seconds is about 50 lengths of the 0.2 s clip, so only looping can keep this source
    // playing.
    Step(600);
    EXPECT_TRUE(looping->isPlaying());
    looping->Stop();
    EXPECT_FALSE(looping->isPlaying());
    EXPECT_EQ(AudioDevice::playingCount(), 0);
}

TEST_F(SilentAudio, PlayRestartsTheClipAndOneShotsOverlap) {
    auto clip = AudioClip::Load("sounds/beep");
    AudioSource* source = MakeSource(clip);
    source->Play();
    Step(9); // 0.15 s
    source->Play();
    Step(6); // 0.25 s after the first start, 0.1 s after the second
    // Without a restart the first play would have ended at 0.2 s. The count of 1 shows that Play
    // replaced the running sound instead of adding another; the one-shots below do add to it,
    // giving 3.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(AudioDevice::playingCount(), 1);

    source->PlayOneShot(clip);
    source->PlayOneShot(clip, 0.5f);
    EXPECT_EQ(AudioDevice::playingCount(), 3);
    EXPECT_EQ(source->clip(), clip);
    source->Stop();
    EXPECT_EQ(AudioDevice::playingCount(), 0);
}

TEST_F(SilentAudio, NewMusicEndsThePreviousMusicButNotEffects) {
    auto music = AudioClip::Load("sounds/beep", AudioClip::LoadType::Streaming);
    auto effect = AudioClip::Load("sounds/beep");
    ASSERT_TRUE(music);
    // The load type is part of what identifies a shared clip, so the same name gives two different
    // objects here.
    EXPECT_NE(music, effect);
    EXPECT_EQ(music->loadType(), AudioClip::LoadType::Streaming);
    EXPECT_NEAR(music->length(), 0.2f, 0.001f);

    AudioSource* first = MakeSource(music, true);
    AudioSource* second = MakeSource(music, true);
    AudioSource* sound = MakeSource(effect, true);
    first->Play();
    sound->Play();
    second->Play();
    // Both music sources loop the same clip, so the first can only have been ended by the second
    // one starting. The looping effect shows that the rule applies to streaming clips and not to
    // sounds in general.
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());
    EXPECT_TRUE(sound->isPlaying());
}

TEST_F(SilentAudio, DisablingChangingTheClipOrDestroyingStops) {
    auto clip = AudioClip::Load("sounds/beep");
    auto music = AudioClip::Load("sounds/beep", AudioClip::LoadType::Streaming);
    AudioSource* disabled = MakeSource(clip, true);
    AudioSource* switched = MakeSource(clip, true);
    AudioSource* destroyed = MakeSource(clip, true);
    for (AudioSource* source : {disabled, switched, destroyed}) {
        source->Play();
    }
    disabled->gameObject()->SetActive(false);
    switched->setClip(music);
    Object::DestroyImmediate(destroyed->gameObject());
    EXPECT_FALSE(disabled->isPlaying());
    EXPECT_FALSE(switched->isPlaying());
    // The destroyed source must not be touched any more, so the device's count stands in for
    // asking it.
    EXPECT_EQ(AudioDevice::playingCount(), 0);

    disabled->Play();
    EXPECT_FALSE(disabled->isPlaying());
    EXPECT_TRUE(
        log.Contains(LogType::Warning, "AudioSource: cannot Play on \"source\": the source is not active"));
    // Active again: playOnAwake starts the clip.
    disabled->gameObject()->SetActive(true);
    EXPECT_TRUE(disabled->isPlaying());
}

TEST_F(SilentAudio, SourceSetUpBeforeWakingPlaysOnAwake) {
    auto clip = AudioClip::Load("sounds/beep");
    auto* object = GameObject::Create("music");
    AudioSource* source = object->AddComponent<AudioSource>(clip, true);
    EXPECT_TRUE(source->isPlaying());
    auto* quiet = object->AddComponent<AudioSource>();
    quiet->setClip(clip);
    // This source had no clip when it was added, and giving it one later does not start it.
    // MakeSource relies on this to return sources that wait for Play.
    EXPECT_FALSE(quiet->isPlaying());
}

TEST_F(SilentAudio, MissingOrBrokenClipsLogAndPlayNothing) {
    struct Case {
        const char* name;
        LogType type;
        const char* line;
    };
    const Case cases[] = {
        {"sounds/missing", LogType::Error,
         "AudioClip: no sound \"sounds/missing\" (.wav or .ogg) in the resources"},
        {"sounds/broken", LogType::Error, "AudioClip: cannot decode "},
        {"../sounds/beep", LogType::Warning, "Resources: rejected the resource name \"../sounds/beep\""},
    };
    for (const Case& c : cases) {
        // Clearing first makes sure that the message found below comes from this case's own Load.
        log.sink().Clear();
        EXPECT_EQ(AudioClip::Load(c.name), nullptr) << c.name;
        EXPECT_TRUE(log.Contains(c.type, c.line)) << c.name;
    }
    AudioSource* source = MakeSource(nullptr);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(
        log.Contains(LogType::Warning, "AudioSource: PlayOneShot on \"source\" was called without a clip"));
    EXPECT_EQ(AudioDevice::playingCount(), 0);
}

TEST_F(SilentAudio, ClipsAreSharedUntilTheDeviceShutsDown) {
    auto clip = AudioClip::Load("sounds/beep");
    EXPECT_EQ(AudioClip::Load("sounds/beep"), clip);
    AudioSource* source = MakeSource(clip, true);
    source->Play();

    AudioDevice::Shutdown();
    EXPECT_EQ(AudioDevice::mode(), AudioDevice::Mode::Closed);
    EXPECT_FALSE(clip->loaded());
    EXPECT_FALSE(source->isPlaying());
    // Play with an unloaded clip stays silent and does not bring the device back; the Load below
    // does.
    source->Play();
    EXPECT_FALSE(source->isPlaying());

    // Loading starts the device again, with fresh clips.
    auto again = AudioClip::Load("sounds/beep");
    EXPECT_EQ(AudioDevice::mode(), AudioDevice::Mode::Silent);
    ASSERT_TRUE(again);
    // The old clip is still held here, so the new one cannot have been given the same address by
    // chance.
    EXPECT_NE(again, clip);
    EXPECT_TRUE(again->loaded());
}
