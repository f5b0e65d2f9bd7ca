/*
 * Forwards each facade call to the bridge, which is fetched afresh every time. Close actions live
 * in the bridge's own events, so this code keeps no state: adding one replaces what the event
 * held, and removing one also shuts the interstitial gate.
 */
#include "ads/module/AdsRoot.h"

#include "ads/module/AdsManager.h"

using VNSDK::AdsManager;

namespace AdsMethod {

namespace {
AdsManager* Bridge() {
    return AdsManager::instance.get();
}

void Replace(Action<>& slot, const Delegate<>& callback) {
    // Clearing first keeps a single pending action: adding A and then B leaves only B, and A is
    // not run.
    slot.Clear();
    slot.Add(callback);
}

// Callers must have checked the bridge, since it is dereferenced here without a test. Reward and
// interstitial removals share this one gate, so finishing a reward also closes it for
// interstitials.
void RemoveAndStartCoolDown(Action<>& slot, const Delegate<>& callback) {
    slot.Remove(callback);
    Bridge()->isCanShowAd = false;
}
} // namespace

Action<>* AdsRoot::GetRewardAction() {
    AdsManager* bridge = Bridge();
    return bridge && !bridge->onRewardComplete.empty() ? &bridge->onRewardComplete : nullptr;
}

void AdsRoot::RewardCloseAddAction(const Delegate<>& _callback) {
    if (AdsManager* bridge = Bridge()) {
        Replace(bridge->onRewardComplete, _callback);
    }
}

void AdsRoot::RewardCloseRemoveAction(const Delegate<>& _callback) {
    if (AdsManager* bridge = Bridge()) {
        RemoveAndStartCoolDown(bridge->onRewardComplete, _callback);
    }
}

bool AdsRoot::IsAvailableReward() {
    return Bridge() && Bridge()->IsAvailableRewardVideo();
}

void AdsRoot::ShowRewardAds() {
    if (AdsManager* bridge = Bridge()) {
        bridge->ShowRewardVideo("");
    }
}

void AdsRoot::InterstitialCloseAddAction(const Delegate<>& _callback) {
    if (AdsManager* bridge = Bridge()) {
        Replace(bridge->onInterstitialClose, _callback);
    }
}

void AdsRoot::InterstitialCloseRemoveAction(const Delegate<>& _callback) {
    if (AdsManager* bridge = Bridge()) {
        RemoveAndStartCoolDown(bridge->onInterstitialClose, _callback);
    }
}

bool AdsRoot::IsAvailableInterstitial() {
    return Bridge() && Bridge()->IsAvailableInterstitial();
}

void AdsRoot::ShowInterstitialAds() {
    if (AdsManager* bridge = Bridge()) {
        bridge->ShowInterstitial("");
    }
}

void AdsRoot::InitAdsSDK() {
    if (AdsManager* bridge = Bridge()) {
        bridge->Init();
    }
}

void AdsRoot::ShowBannerAd() {
    if (AdsManager* bridge = Bridge()) {
        bridge->ShowBanner(false);
    }
}

// Hides the banner; despite the name, nothing is shown.
void AdsRoot::ShowHideAd() {
    if (AdsManager* bridge = Bridge()) {
        bridge->HideBanenr();
    }
}

// Asks for loading only; ShowSplash is a separate operation of the bridge.
void AdsRoot::ShowSplashAd() {
    if (AdsManager* bridge = Bridge()) {
        bridge->LoadSplash(false);
    }
}

} // namespace AdsMethod
