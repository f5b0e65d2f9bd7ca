/*
 * Checks the close actions that callers hand to the AdsReflection facade, and what the facade does
 * with and without a bridge. An action is added first, then run when the bridge receives the
 * matching message, and finally removed, which also starts the cool-down. Reward and interstitial
 * actions are held separately, with one pending action for each kind.
 */
#include "AdsModuleFixture.h"
#include "ads/AdsReflection.h"

#include <gtest/gtest.h>

namespace {
// Two methods on one target, so a test can tell a match on the object from a match on object and
// method.
class Handler {
  public:
    void OnDone() { ++calls; }
    void OnOther() { ++others; }
    int calls = 0;
    int others = 0;
};

class AdsRootTest : public AdsModuleFixture {};
} // namespace

TEST_F(AdsRootTest, AddingACloseActionReplacesTheEarlierOne) {
    Handler first;
    Handler second;
    AdsReflection::AddRewardCloseAction(Delegate<>(&first, &Handler::OnDone));
    AdsReflection::AddRewardCloseAction(Delegate<>(&second, &Handler::OnDone));
    AdsReflection::AddInterstitialCloseAction(Delegate<>(&first, &Handler::OnDone));
    // A different method than for the reward, so an action run by the wrong message would show in
    // the wrong counter.
    AdsReflection::AddInterstitialCloseAction(Delegate<>(&second, &Handler::OnOther));
    bridge->Callback("REWARD_COMPLETE");
    bridge->Callback("INTERSTITIAL_CLOSE");
    EXPECT_EQ(first.calls + first.others, 0);
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(second.others, 1);
}

// Closing a rewarded ad early must not pay out, yet the action stays: a later REWARD_COMPLETE
// still runs it, exactly once.
TEST_F(AdsRootTest, RewardCloseLeavesTheRewardPending) {
    Handler handler;
    AdsReflection::AddRewardCloseAction(Delegate<>(&handler, &Handler::OnDone));
    bridge->Callback("REWARD_CLOSE");
    EXPECT_EQ(handler.calls, 0);
    EXPECT_NE(AdsReflection::GetRewardAction(), nullptr);
    bridge->Callback("REWARD_COMPLETE");
    EXPECT_EQ(handler.calls, 1);
}

TEST_F(AdsRootTest, RemovingMatchesTargetAndMethodAndAlwaysStartsTheCoolDown) {
    Handler handler;
    Handler stranger;
    AdsReflection::AddRewardCloseAction(Delegate<>(&handler, &Handler::OnDone));
    // Opened by hand, so that the false below can only come from the removal.
    bridge->isCanShowAd = true;
    // Same method on another object; further down comes the same object with another method.
    // Neither removes the action, only the exact pair does.
    AdsReflection::RemoveRewardCloseAction(Delegate<>(&stranger, &Handler::OnDone));
    EXPECT_FALSE(bridge->isCanShowAd) << "a handler that was not subscribed still starts the cool-down";
    EXPECT_NE(AdsReflection::GetRewardAction(), nullptr);
    AdsReflection::RemoveRewardCloseAction(Delegate<>(&handler, &Handler::OnOther));
    EXPECT_NE(AdsReflection::GetRewardAction(), nullptr) << "same target, other method";
    AdsReflection::RemoveRewardCloseAction(Delegate<>(&handler, &Handler::OnDone));
    EXPECT_EQ(AdsReflection::GetRewardAction(), nullptr);

    bridge->isCanShowAd = true;
    AdsReflection::RemoveInterstitialCloseAction(Delegate<>(&stranger, &Handler::OnDone));
    EXPECT_FALSE(bridge->isCanShowAd);
}

TEST_F(AdsRootTest, ClearingThePendingActionDropsTheReward) {
    Handler handler;
    AdsReflection::AddRewardCloseAction(Delegate<>(&handler, &Handler::OnDone));
    // Emptying the action directly makes the getter return null again, just like a removal.
    AdsReflection::GetRewardAction()->Clear();
    EXPECT_EQ(AdsReflection::GetRewardAction(), nullptr);
    bridge->Callback("REWARD_COMPLETE");
    EXPECT_EQ(handler.calls, 0);
}

TEST_F(AdsRootTest, FacadeOperationsReachTheSdk) {
    AdsReflection::InitAds();
    AdsReflection::ShowSplash();
    AdsReflection::ShowBanner();
    AdsReflection::HideBanner();
    // Comparing the whole list fixes the order and rules out extra calls. InitAds accounts for two
    // entries, and ShowSplash arrives as loadSplash with false.
    EXPECT_EQ(sdk.calls,
              (std::vector<std::string>{"initAds(android.app.Activity)", "initBugly()",
                                        "loadSplash(android.app.Activity, false)",
                                        "showBanner(android.app.Activity, false)", "hideBanner()"}));
}

TEST_F(AdsRootTest, WithoutABridgeTheFacadeAnswersDefaults) {
    // The bridge pointer dangles after this, so the rest of the test goes through the facade
    // alone.
    Object::DestroyImmediate(bridge->gameObject());
    Handler handler;
    AdsReflection::AddRewardCloseAction(Delegate<>(&handler, &Handler::OnDone));
    EXPECT_EQ(AdsReflection::GetRewardAction(), nullptr);
    EXPECT_FALSE(AdsReflection::IsAvailableInterstitial());
    EXPECT_FALSE(AdsReflection::IsAvailableReward());
    AdsReflection::RemoveInterstitialCloseAction(Delegate<>(&handler, &Handler::OnDone));
    AdsReflection::ShowInter();
    EXPECT_TRUE(sdk.calls.empty());
}
