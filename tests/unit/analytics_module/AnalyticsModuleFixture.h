// A headless engine with the analytics module registered over the desktop stand-in SDK,
// whose analytics.jsonl shows what reached the SDK, and an Adjust component on its object
// with a local clock the test sets.
#pragma once

#include "analytics/module/Adjust.h"
#include "analytics/module/AnalyticsModule.h"
#include "platform/adjust/AdjustClient.h"
#include "platform/android/desktop/DesktopSdk.h"
#include "platform/core/GameObject.h"
#include "platform/core/MethodRegistry.h"
#include "platform/files/Paths.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

class AnalyticsModuleFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Paths::SetPersistentDataPath(data.str());
        DesktopSdk::Instance().ResetSettings();
        DesktopSdk::Instance().Configure("attribution", "none");
        DesktopSdk::Instance().Install();
        AdjustSdk::AdjustClient::Reset();
        MethodRegistry::Clear();
        RegisterAnalyticsModule();
        Adjust::localClock = [this] { return localNow; };
        adjust = GameObject::Create(Adjust::kSceneObjectName)->AddComponent<Adjust>();
    }
    void TearDown() override {
        Adjust::localClock = nullptr;
        MethodRegistry::Clear();
        AdjustSdk::AdjustClient::Reset();
        DesktopSdk::Instance().Uninstall();
        DesktopSdk::Instance().ResetSettings();
        Paths::SetPersistentDataPath("");
        EngineFixture::TearDown();
    }

    // "method(args as JSON)" of every line of analytics.jsonl, oldest first.
    std::vector<std::string> SdkCalls() const {
        std::vector<std::string> calls;
        std::ifstream in(data.path() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            nlohmann::json call = nlohmann::json::parse(line);
            std::string args = call["args"].dump();
            calls.push_back(call["method"].get<std::string>() + args.substr(1, args.size() - 2));
        }
        return calls;
    }

    void ForgetSdkCalls() const { std::filesystem::remove(data.path() / "analytics.jsonl"); }

    TempDir data;
    double localNow = 1000.0;
    Adjust* adjust = nullptr;
};
