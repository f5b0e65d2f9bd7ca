// The ad facade (AdsMethod.AdsRoot) answered by a test: whether an interstitial or a
// rewarded ad is ready, the close actions the menu registers, and what was shown. The
// test plays the SDK's answers with CloseInterstitial and CompleteReward. Unregisters
// itself when it goes.
#pragma once

#include "ads/AdsContract.h"
#include "platform/core/Action.h"
#include "platform/core/MethodRegistry.h"

#include <string>

class MenuAds {
  public:
    MenuAds() {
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
    }
    ~MenuAds() { MethodRegistry::Unregister(AdsContract::kAdsRootClass); }
    MenuAds(const MenuAds&) = delete;
    MenuAds& operator=(const MenuAds&) = delete;

    // The SDK reports the end of the ads it showed.
    void CloseInterstitial() { interstitialClose.Invoke(); }
    void CompleteReward() { reward.Invoke(); }

    Action<> reward;
    Action<> interstitialClose;
    bool rewardReady = false;
    bool interstitialReady = false;
    int rewardsShown = 0;
    int interstitialsShown = 0;

  private:
    template <class Sig, class F> static void Register(const std::string& method, F fn) {
        MethodRegistry::Register<Sig>(AdsContract::kAdsRootClass, method, std::function<Sig>(fn));
    }
};
