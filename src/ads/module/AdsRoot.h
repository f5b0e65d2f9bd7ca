// The ad facade proper: static operations over the ad bridge (AdsManager::instance) that
// hide its events behind close actions. At most one reward close action and one
// interstitial close action are pending at a time. With no bridge every operation does
// nothing and answers its default.
#pragma once

#include "platform/core/Action.h"
#include "platform/core/Delegate.h"

namespace AdsMethod {

class AdsRoot {
  public:
    // onRewardComplete, or null when no reward is pending.
    static Action<>* GetRewardAction();
    static void RewardCloseAddAction(const Delegate<>& _callback);
    // Removing a close action (even one that was not pending) starts the interstitial cool-down.
    static void RewardCloseRemoveAction(const Delegate<>& _callback);
    static bool IsAvailableReward();
    static void ShowRewardAds();
    static void InterstitialCloseAddAction(const Delegate<>& _callback);
    static void InterstitialCloseRemoveAction(const Delegate<>& _callback);
    static bool IsAvailableInterstitial();
    static void ShowInterstitialAds();
    static void InitAdsSDK();
    static void ShowBannerAd();
    static void ShowHideAd();
    static void ShowSplashAd();
};

} // namespace AdsMethod
