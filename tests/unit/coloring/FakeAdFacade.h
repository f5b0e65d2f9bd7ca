// The ad facade's by-name methods (AdsMethod.AdsRoot, and the bridge's events) answered
// by a test: whether an interstitial or a rewarded ad is ready, the close actions the game
// registers, the pending reward, and what was shown. The test plays the SDK's answers with
// CloseInterstitial and CompleteReward. Unregisters itself when it goes.
#pragma once

#include "ads/AdsContract.h"
#include "platform/core/Action.h"
#include "platform/core/MethodRegistry.h"

#include <map>
#include <string>

class FakeAdFacade {
  public:
    FakeAdFacade() {
        using namespace AdsContract;
        Register<GetActionFn>(kGetRewardAction, [this] { return reward.empty() ? nullptr : &reward; });
        Register<CloseActionFn>(kRewardCloseAddAction, [this](const Delegate<>& d) {
            reward.Clear();
            reward.Add(d);
        });
        Register<CloseActionFn>(kRewardCloseRemoveAction, [this](const Delegate<>& d) { reward.Remove(d); });
        Register<QueryFn>(kIsAvailableReward, [this] { return rewardReady; });
        Register<CommandFn>(kShowRewardAds, [this] { ++rewardsShown; });
        Register<CloseActionFn>(kInterstitialCloseAddAction, [this](const Delegate<>& d) {
            interstitialClose.Clear();
            interstitialClose.Add(d);
        });
        Register<CloseActionFn>(kInterstitialCloseRemoveAction,
                                [this](const Delegate<>& d) { interstitialClose.Remove(d); });
        Register<QueryFn>(kIsAvailableInterstitial, [this] { return interstitialReady; });
        Register<CommandFn>(kShowInterstitialAds, [this] { ++interstitialsShown; });
        Register<CommandFn>(kShowBannerAd, [this] { ++bannersShown; });
        Register<CommandFn>(kShowHideAd, [this] { ++bannersHidden; });
        MethodRegistry::Register<GetEventFn>(kAdsManagerClass, kGetEvent,
                                             [this](const std::string& name) { return &events[name]; });
    }
    ~FakeAdFacade() {
        MethodRegistry::Unregister(AdsContract::kAdsRootClass);
        MethodRegistry::Unregister(AdsContract::kAdsManagerClass);
    }
    FakeAdFacade(const FakeAdFacade&) = delete;
    FakeAdFacade& operator=(const FakeAdFacade&) = delete;

    // The SDK reports the end of the ads it showed.
    void CloseInterstitial() { interstitialClose.Invoke(); }
    void CompleteReward() { reward.Invoke(); }

    Action<> reward;
    Action<> interstitialClose;
    std::map<std::string, Action<>> events;
    bool rewardReady = false;
    bool interstitialReady = false;
    int rewardsShown = 0;
    int interstitialsShown = 0;
    int bannersShown = 0;
    int bannersHidden = 0;

  private:
    template <class Sig, class F> static void Register(const std::string& method, F fn) {
        MethodRegistry::Register<Sig>(AdsContract::kAdsRootClass, method, std::function<Sig>(fn));
    }
};
