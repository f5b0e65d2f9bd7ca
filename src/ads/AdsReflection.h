// What the game calls for ads: each operation finds the ad facade AdsMethod.AdsRoot by
// name and runs its operation of that name. Without the ad module every call does nothing
// and answers its default (no action, false), so the game plays unchanged.
#pragma once

#include "platform/core/Action.h"
#include "platform/core/Delegate.h"

#include <string>

class AdsReflection {
  public:
    // The pending reward close action, null when no reward is pending.
    static Action<>* GetRewardAction();
    // Replaces the pending reward close action with _callback.
    static void AddRewardCloseAction(const Delegate<>& _callback);
    // Removes _callback (by target and method) and starts the interstitial cool-down.
    static void RemoveRewardCloseAction(const Delegate<>& _callback);
    static bool IsAvailableReward();
    static void ShowReward();
    static void AddInterstitialCloseAction(const Delegate<>& _callback);
    static void RemoveInterstitialCloseAction(const Delegate<>& _callback);
    static bool IsAvailableInterstitial();
    static void ShowInter();
    static void InitAds();
    static void ShowBanner();
    static void HideBanner();
    static void ShowSplash();
    // The ad bridge's event of that name (for example "onBannerImpression"); null without
    // the ad module.
    static Action<>* BridgeEvent(const std::string& eventName);
};
