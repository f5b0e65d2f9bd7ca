// A headless engine with the desktop stand-in SDK installed over a temporary data folder,
// and receivers named like the game's objects that keep every message they get.
#pragma once

#include "platform/android/desktop/DesktopSdk.h"
#include "platform/core/GameObject.h"
#include "platform/files/Paths.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"

#include <string>
#include <vector>

// Records every message its object receives, in order of arrival, as "method:text"; for example
// "Callback:INIT_FAIL".
class MessageLog : public Component {
  public:
    void Listen(const std::vector<std::string>& methods) {
        for (const std::string& method : methods) {
            // The name is captured by value because the handler outlives the loop.
            RegisterMessageHandler(
                method, [this, method](const std::string& text) { got.push_back(method + ":" + text); });
        }
    }
    std::vector<std::string> got;
};

class DesktopSdkFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Paths::SetPersistentDataPath(data.str());
        // The SDK is one shared instance, so settings left by an earlier test are reset before it
        // is installed.
        sdk().ResetSettings();
        sdk().Install();
        // The object names are the ones the SDK sends its answers to; a message for a method not
        // listed here is not recorded.
        ads = Receiver("AdsManager", {"Callback"});
        state = Receiver("GameState",
                         {"GetTotalMemory", "GetBuildNum", "GetVersionCode", "OaidValue", "GetImei"});
        panel = Receiver("Panel", {"GetGameFuncName", "GetGameFuncShareName"});
    }
    void TearDown() override {
        // Undoes SetUp in reverse, with the engine last.
        sdk().Uninstall();
        sdk().ResetSettings();
        Paths::SetPersistentDataPath("");
        EngineFixture::TearDown();
    }

    static DesktopSdk& sdk() { return DesktopSdk::Instance(); }

    // Objects must be created after the engine is set up, and so the receivers are made at the end
    // of SetUp.
    MessageLog* Receiver(const std::string& name, const std::vector<std::string>& methods) {
        auto* log = GameObject::Create(name)->AddComponent<MessageLog>();
        log->Listen(methods);
        return log;
    }

    // Runs frames of 1/10 s for `seconds`.
    void Run(double seconds) { Step(static_cast<int>(seconds * 10.0 + 0.5), 0.1); }

    TempDir data;
    MessageLog* ads = nullptr;
    MessageLog* state = nullptr;
    MessageLog* panel = nullptr;
};
