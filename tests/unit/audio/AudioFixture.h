// Audio tests run on the fixture resources (tests/fixtures/audio: sounds/beep is 0.2 s)
// with the audio driver chosen per test, and close the device after each test.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/files/Paths.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"

#include <cstdlib>
#include <optional>
#include <string>

class AudioFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        if (const char* driver = std::getenv("SDL_AUDIODRIVER")) {
            savedDriver = driver;
        }
        Paths::SetAssetsPath(FixturePath("audio"));
    }

    void TearDown() override {
        EngineFixture::TearDown();
        AudioDevice::Shutdown();
        Paths::SetAssetsPath("");
        if (savedDriver) {
            setenv("SDL_AUDIODRIVER", savedDriver->c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }

    static void StartAudio(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        AudioDevice::Init();
    }

    // A source that waits to be told to play.
    static AudioSource* MakeSource(const std::shared_ptr<AudioClip>& clip, bool loop = false) {
        auto* source = GameObject::Create("source")->AddComponent<AudioSource>();
        source->setClip(clip);
        source->setLoop(loop);
        return source;
    }

    ScopedLogCapture log;
    std::optional<std::string> savedDriver;
};
