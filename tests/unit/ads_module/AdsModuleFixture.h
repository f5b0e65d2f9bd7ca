// A headless engine with the ad module registered, a recording SDK and an ad bridge on an
// object named "AdsManager". The rules read the fixture's fields through AdsEnvironment.
#pragma once

#include "FakeAdsSdk.h"
#include "ads/module/AdsEnvironment.h"
#include "ads/module/AdsManager.h"
#include "ads/module/AdsModule.h"
#include "platform/core/GameObject.h"
#include "platform/core/MethodRegistry.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

class AdsModuleFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        sdk.Install();
        VNSDK::AdsEnvironment& env = VNSDK::AdsEnvironment::Current();
        env.shouldShowADS = [this] { return shouldShowADS; };
        env.interCdTime = [this] { return interCdTime; };
        env.firstInitialEndCount = [this] { return firstInitialEndCount; };
        env.playerABState = [this] { return group; };
        env.ownPictureCount = [this] { return ownPictures; };
        env.setMusicMuted = [this](bool muted) { musicMuted.push_back(muted); };
        MethodRegistry::Clear();
        RegisterAdsModule();
        bridge = GameObject::Create("AdsManager")->AddComponent<VNSDK::AdsManager>();
    }

    void TearDown() override {
        VNSDK::AdsEnvironment::Current() = VNSDK::AdsEnvironment::Defaults();
        MethodRegistry::Clear();
        AndroidRuntime::Clear();
        EngineFixture::TearDown();
    }

    FakeAdsSdk sdk;
    VNSDK::AdsManager* bridge = nullptr;
    bool shouldShowADS = true;
    int interCdTime = 30;
    int firstInitialEndCount = 1;
    std::string group = "A";
    int ownPictures = 5;
    std::vector<bool> musicMuted;
};
