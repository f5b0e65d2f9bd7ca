// The splash scene's start-up: once the remote settings are read it loads the main scene
// in the background with its activation held back, starts the SDKs (tracking, attribution,
// analytics, ads), reports the first-open and last-login properties, and releases the main
// scene when the ad SDK fails, no splash advertisement is wanted, or the splash has loaded
// (it covers the scene), failed or been shown for a while.
//
// The ad bridge and the analytics SDKs are optional modules, reached by name; without the
// ad module the ad SDK never answers, so the main scene is released after the SDKs start.
#pragma once

#include "data/LocalClock.h"
#include "data/VelSingleMono.h"
#include "platform/core/AsyncOperation.h"
#include "platform/core/Routine.h"

#include <memory>
#include <string>

class SplashAdManager : public VelSingleMono<SplashAdManager> {
  public:
    static constexpr const char* kMainSceneName = "MainScene";
    static constexpr float kImpressionSeconds = 3.0f;

    std::string nextSceneName;
    std::shared_ptr<AsyncOperation> async;
    LocalClock::TimePoint dateTime{};

    void OnDestroy() override;

    void InitOMAd(bool isFirstShowSplash);
    void InitOM();
    void Init();
    // The install channel's Adjust tracker: its own, else the "Huawei" one.
    std::string getChannelTrack() const;
    void LoadNextScene();

  private:
    void Subscribe(bool subscribe);
    bool MainSceneReleased() const;
    void OnInitAdsSucceed();
    void OnInitAdsFailed();
    void OnSplashRequest();
    void OnSplashLoaded();
    void OnSplashLoadedFailed();
    void OnSplashImpression();
    Routine LoadNextSceneAfter(float seconds);
    // Whether the ad module answered for the ad SDK's start: without it nothing will.
    bool hasAdBridge_ = false;
    bool isFirstShowSplash_ = false;
    bool subscribed_ = false;
};
