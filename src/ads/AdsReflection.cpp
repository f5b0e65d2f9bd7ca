/*
 * Forwards the game's ad calls to static methods looked up by name in MethodRegistry, so the
 * callers need no link to the ad module. The lookup is repeated on each call and its result is not
 * kept. Small helpers cover the recurring call shapes and turn a failed lookup into a no-op or
 * false.
 */
#include "ads/AdsReflection.h"

#include "ads/AdsContract.h"
#include "platform/core/Debug.h"
#include "platform/core/MethodRegistry.h"

using namespace AdsContract;

namespace {
// A name does not fix a signature, so the caller must pair each method name with its function type
// from AdsContract.
template <class Sig> std::function<Sig> Find(const std::string& method) {
    return MethodRegistry::Find<Sig>(kAdsRootClass, method);
}

void Run(const std::string& method) {
    if (auto fn = Find<CommandFn>(method)) {
        fn();
    }
}

bool Ask(const std::string& method) {
    auto fn = Find<QueryFn>(method);
    // The test of fn comes first because calling an empty std::function throws
    // std::bad_function_call.
    return fn && fn();
}

void Pass(const std::string& method, const Delegate<>& callback) {
    if (auto fn = Find<CloseActionFn>(method)) {
        fn(callback);
    }
}
} // namespace

Action<>* AdsReflection::GetRewardAction() {
    auto fn = Find<GetActionFn>(kGetRewardAction);
    return fn ? fn() : nullptr;
}

void AdsReflection::AddRewardCloseAction(const Delegate<>& _callback) {
    Pass(kRewardCloseAddAction, _callback);
}

void AdsReflection::RemoveRewardCloseAction(const Delegate<>& _callback) {
    Pass(kRewardCloseRemoveAction, _callback);
}

bool AdsReflection::IsAvailableReward() {
    bool available = Ask(kIsAvailableReward);
    Debug::Log(std::string("[isCanShow reward ad ----- ]") + (available ? "True" : "False"));
    return available;
}

void AdsReflection::ShowReward() {
    Run(kShowRewardAds);
}

void AdsReflection::AddInterstitialCloseAction(const Delegate<>& _callback) {
    Pass(kInterstitialCloseAddAction, _callback);
}

void AdsReflection::RemoveInterstitialCloseAction(const Delegate<>& _callback) {
    Pass(kInterstitialCloseRemoveAction, _callback);
}

bool AdsReflection::IsAvailableInterstitial() {
    return Ask(kIsAvailableInterstitial);
}

void AdsReflection::ShowInter() {
    Run(kShowInterstitialAds);
}

void AdsReflection::InitAds() {
    Run(kInitAdsSDK);
}

void AdsReflection::ShowBanner() {
    Run(kShowBannerAd);
}

void AdsReflection::HideBanner() {
    // The hide operation is registered under the name "ShowHideAd".
    Run(kShowHideAd);
}

void AdsReflection::ShowSplash() {
    Run(kShowSplashAd);
}

Action<>* AdsReflection::BridgeEvent(const std::string& eventName) {
    // The events belong to the bridge class, so this cannot use Find, which is bound to
    // kAdsRootClass.
    auto getEvent = MethodRegistry::Find<GetEventFn>(kAdsManagerClass, kGetEvent);
    return getEvent ? getEvent(eventName) : nullptr;
}
