// A headless engine with the ad module registered, a recording SDK and an ad bridge on an
// object named "AdsManager". The rules read the real remote settings (an AndroidConfig that
// fetches nothing), the stored A/B group and the records of a GameRoot.
#pragma once

#include "FakeAdsSdk.h"
#include "ads/module/AdsEnvironment.h"
#include "ads/module/AdsManager.h"
#include "ads/module/AdsModule.h"
#include "data/AndroidConfig.h"
#include "data/GameRoot.h"
#include "data/StoredKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/MethodRegistry.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

class AdsModuleFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        sdk.Install();
        VNSDK::AdsEnvironment::Current().setMusicMuted = [this](bool muted) { musicMuted.push_back(muted); };
        MethodRegistry::Clear();
        RegisterAdsModule();
        // Switched off, so that they neither fetch settings nor start loaders.
        config = GameObject::Create("AndroidConfig")->AddComponent<AndroidConfig>();
        config->setEnabled(false);
        config->shouldShowADS = true;
        root = GameObject::Create("GameRoot")->AddComponent<GameRoot>();
        root->setEnabled(false);
        SetOwnPictures(5);
        SetGroup("A");
        bridge = GameObject::Create("AdsManager")->AddComponent<VNSDK::AdsManager>();
    }

    void TearDown() override {
        PlayerPrefs::DeleteKey(StoredKeys::PlayerABState);
        VNSDK::AdsEnvironment::Current() = VNSDK::AdsEnvironment::Defaults();
        MethodRegistry::Clear();
        AndroidRuntime::Clear();
        EngineFixture::TearDown();
    }

    void SetOwnPictures(int count) {
        root->playerSaveData.assign(static_cast<size_t>(count), "rose-202104270905000000");
    }
    static void SetGroup(const std::string& group) {
        PlayerPrefs::SetString(StoredKeys::PlayerABState, group);
    }

    FakeAdsSdk sdk;
    VNSDK::AdsManager* bridge = nullptr;
    AndroidConfig* config = nullptr;
    GameRoot* root = nullptr;
    std::vector<bool> musicMuted;
};
