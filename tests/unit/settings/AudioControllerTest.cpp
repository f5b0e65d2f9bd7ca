/*
 * Runs the controller behind the game's music and effects on a dummy audio driver and checks what
 * it plays, mutes and logs. SetUp points the assets path at the real sounds and opens a settings
 * store in a temporary folder; the tests then create the controller and step the engine to let
 * time pass. Stored switches and the assets path take effect while the controller starts up, so a
 * test has to set them before creating it. The environment variable, store, audio device and
 * assets path belong to the whole process, which is why TearDown restores or closes them.
 */
#include "settings/AudioController.h"
#include "data/StoredKeys.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/files/Paths.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"

#include <cstdlib>
#include <optional>
#include <string>

// The game's own sounds, on the silent output, with stored settings in a fresh folder.
class AudioControllerTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // getenv returns null for an unset variable, and savedDriver then stays empty. TearDown
        // uses that to choose between restoring a value and removing the variable.
        if (const char* driver = std::getenv("SDL_AUDIODRIVER")) {
            // Copied into a string because the setenv call below may invalidate the pointer that
            // getenv returned.
            savedDriver = driver;
        }
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Paths::SetAssetsPath(std::string(FENNICK_SOURCE_DIR) + "/assets");
        ASSERT_TRUE(PlayerPrefs::Open(dir.str() + "/prefs.db"));
    }

    void TearDown() override {
        // The base teardown comes first, while the store and the audio device are still open,
        // since objects that end here could still use either.
        EngineFixture::TearDown();
        PlayerPrefs::Close();
        AudioDevice::Shutdown();
        Paths::SetAssetsPath("");
        if (savedDriver) {
            setenv("SDL_AUDIODRIVER", savedDriver->c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }

    // The controller as its scene makes it, after the scene has started.
    AudioController* CreateStarted() {
        AudioController* controller = AudioController::Create();
        // One frame lets the controller start. Create alone already has the music source playing,
        // which MusicIsMutedBeforeItIsEverHeard relies on.
        Step();
        return controller;
    }

    ScopedLogCapture log;
    TempDir dir;
    std::optional<std::string> savedDriver;
};

TEST_F(AudioControllerTest, FreshInstallPlaysTheLoopingMusicAndEverySoundIsThere) {
    AudioController* controller = CreateStarted();
    EXPECT_EQ(AudioController::Instance(), controller);
    EXPECT_TRUE(controller->GetMusicState());
    EXPECT_TRUE(controller->GetSoundState());
    EXPECT_FALSE(PlayerPrefs::HasKey(StoredKeys::MusicSwitch));
    EXPECT_FALSE(PlayerPrefs::HasKey(StoredKeys::SoundSwitch));

    ASSERT_TRUE(controller->bgmSouce);
    ASSERT_TRUE(controller->audioSource);
    // Two separate sources are what lets one switch mute the music without touching the effects,
    // and an effect replace another without stopping the music.
    EXPECT_NE(controller->bgmSouce.get(), controller->audioSource.get());
    ASSERT_TRUE(controller->bgmSouce->clip());
    EXPECT_EQ(controller->bgmSouce->clip()->loadType(), AudioClip::LoadType::Streaming);
    EXPECT_GT(controller->bgmSouce->clip()->length(), 5.0f);
    for (const auto& clip :
         {controller->buttonClip, controller->changePaletteClip, controller->chooseColorClip,
          controller->chooseTabClip, controller->setColorClip, controller->finishClip}) {
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->length(), 0.0f) << clip->name();
    }
    EXPECT_FALSE(log.Contains(LogType::Error, ""));

    // 7200 frames of 1/60 s. The music is still playing after them, while the effect source has
    // never been given anything to play.
    Step(60 * 120); // two minutes: the music loops
    EXPECT_TRUE(controller->bgmSouce->isPlaying());
    EXPECT_FALSE(controller->bgmSouce->mute());
    EXPECT_FALSE(controller->audioSource->mute());
    EXPECT_FALSE(controller->audioSource->isPlaying());
}

TEST_F(AudioControllerTest, StoredSwitchesMuteTheirSourceWhenTheSceneStarts) {
    struct Case {
        std::optional<std::string> music;
        std::optional<std::string> sound;
        bool musicMuted;
        bool soundMuted;
    };
    // Only the exact text "True" counts as on; a missing key counts as on too. The last case shows
    // how strict this is: "true" and "1" both end up muted.
    const Case cases[] = {
        {std::nullopt, std::nullopt, false, false},
        {"False", std::nullopt, true, false},
        {std::nullopt, "False", false, true},
        {"False", "False", true, true},
        {"True", "True", false, false},
        {"true", "1", true, true},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh engine and an empty store. Without this the previous
        // controller would still be there, and a "False" left by an earlier case would mute a
        // source in a case that stores nothing.
        Engine::Instance().Reset(&clock);
        PlayerPrefs::DeleteAll();
        if (c.music) {
            PlayerPrefs::SetString(StoredKeys::MusicSwitch, *c.music);
        }
        if (c.sound) {
            PlayerPrefs::SetString(StoredKeys::SoundSwitch, *c.sound);
        }
        AudioController* controller = CreateStarted();
        // A missing value is shown as a dash, so the second case reads "False/-" in a failure
        // message.
        const std::string label = c.music.value_or("-") + "/" + c.sound.value_or("-");
        EXPECT_EQ(controller->GetMusicState(), !c.musicMuted) << label;
        EXPECT_EQ(controller->GetSoundState(), !c.soundMuted) << label;
        EXPECT_EQ(controller->bgmSouce->mute(), c.musicMuted) << label;
        EXPECT_EQ(controller->audioSource->mute(), c.soundMuted) << label;
        // A muted music source keeps playing, unheard, so unmuting resumes it.
        EXPECT_TRUE(controller->bgmSouce->isPlaying()) << label;
    }
    // The capture spans the whole loop, so the warning raised by the last case can be looked up
    // here, after it.
    EXPECT_TRUE(log.Contains(
        LogType::Warning, "AudioController: stored \"MusicSwitch\" is \"true\", not \"True\" or \"False\"; "
                          "it counts as off"));
}

// There is deliberately no Step here: the mute has to be in place when Create returns, or the
// first frame could let out a moment of music.
TEST_F(AudioControllerTest, MusicIsMutedBeforeItIsEverHeard) {
    PlayerPrefs::SetString(StoredKeys::MusicSwitch, "False");
    AudioController* controller = AudioController::Create();
    EXPECT_TRUE(controller->bgmSouce->isPlaying());
    EXPECT_TRUE(controller->bgmSouce->mute());
}

TEST_F(AudioControllerTest, EachEffectPutsItsClipOnTheEffectSourceAndCutsOffTheLast) {
    AudioController* controller = CreateStarted();
    // Pairs a play method with the member holding its clip, both as member pointers, so that one
    // loop can check all six effects on the same controller.
    struct Case {
        void (AudioController::*play)();
        std::shared_ptr<AudioClip> AudioController::*clip;
    };
    const Case cases[] = {
        {&AudioController::PlayButton, &AudioController::buttonClip},
        {&AudioController::PlayChangePalette, &AudioController::changePaletteClip},
        {&AudioController::PlayChooseColor, &AudioController::chooseColorClip},
        {&AudioController::PlayChooseTab, &AudioController::chooseTabClip},
        {&AudioController::PlaySetColor, &AudioController::setColorClip},
        {&AudioController::PlayFinish, &AudioController::finishClip},
    };
    for (const Case& c : cases) {
        (controller->*c.play)();
        // Compares the shared pointers, so the source must hold the very clip object the
        // controller loaded, not an equal one.
        EXPECT_EQ(controller->audioSource->clip(), controller->*c.clip);
        EXPECT_TRUE(controller->audioSource->isPlaying());
        // The music and this one effect: the effect before it was cut off.
        EXPECT_EQ(AudioDevice::playingCount(), 2);
    }
    // 300 frames, or 5 s, are enough for the last effect to run out. The count then falls from 2
    // to 1, the looping music.
    Step(60 * 5);
    EXPECT_FALSE(controller->audioSource->isPlaying());
    EXPECT_EQ(AudioDevice::playingCount(), 1);
}

TEST_F(AudioControllerTest, SoundSwitchMutesEffectsOnlyAndTheMusicSwitchTurnsBack) {
    AudioController* controller = CreateStarted();
    controller->SoundSwitch(false);
    // An effect is started after its switch went off, to show that playing a clip does not lift
    // the mute.
    controller->PlaySetColor();
    EXPECT_TRUE(controller->audioSource->mute());
    EXPECT_FALSE(controller->bgmSouce->mute());
    EXPECT_TRUE(controller->bgmSouce->isPlaying());

    controller->MusicSwitch(false);
    EXPECT_TRUE(controller->bgmSouce->mute());
    controller->MusicSwitch(true);
    EXPECT_FALSE(controller->bgmSouce->mute());
    EXPECT_TRUE(controller->bgmSouce->isPlaying());
    // The switches themselves store nothing: the settings panel does.
    EXPECT_FALSE(PlayerPrefs::HasKey(StoredKeys::MusicSwitch));
    EXPECT_FALSE(PlayerPrefs::HasKey(StoredKeys::SoundSwitch));
}

TEST_F(AudioControllerTest, MissingSoundsAreLoggedAndPlayNothing) {
    // Replaces the path from SetUp before the controller exists, because the clips are looked up
    // under it when the controller loads them.
    Paths::SetAssetsPath(FixturePath("audio"));
    AudioController* controller = CreateStarted();
    EXPECT_TRUE(log.Contains(LogType::Error, "AudioClip: no sound \"sounds/bgm\""));
    EXPECT_TRUE(log.Contains(LogType::Error, "AudioClip: no sound \"sounds/setColor\""));
    // With no clips loaded, the play methods must still be callable and leave both sources idle.
    controller->PlaySetColor();
    controller->PlayButton();
    EXPECT_FALSE(controller->audioSource->isPlaying());
    EXPECT_FALSE(controller->bgmSouce->isPlaying());
    EXPECT_EQ(AudioDevice::playingCount(), 0);
}

TEST_F(AudioControllerTest, SurvivesSceneLoadsWithTheMusicPlaying) {
    SceneManager::RegisterScene("next", [](Scene&) {});
    AudioController* controller = CreateStarted();
    SceneManager::LoadScene("next");
    // The scene change gets two frames to take place; the same controller object must then still
    // be the instance, with its music uninterrupted.
    Step(2);
    ASSERT_EQ(AudioController::Instance(), controller);
    EXPECT_TRUE(controller->bgmSouce->isPlaying());

    // Destroying the object must clear the static instance and stop the music. A leftover pointer
    // would be handed to the next caller of Instance().
    Object::DestroyImmediate(controller->gameObject());
    EXPECT_EQ(AudioController::Instance(), nullptr);
    EXPECT_EQ(AudioDevice::playingCount(), 0);
}
