/*
 * Checks that the ad calls reach their implementations by name through MethodRegistry, once with
 * the registry empty and once with small lambdas registered under the contract's names. The
 * registry is shared by the whole process, so the fixture empties it around each test. Captured
 * log lines show the availability answer and whether the registry complained.
 */
#include "ads/AdsReflection.h"
#include "ads/AdsContract.h"
#include "platform/core/MethodRegistry.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {
class Handler {
  public:
    void OnDone() { ++calls; }
    int calls = 0;
};

// Clearing beforehand gives each test an empty registry; clearing afterwards drops lambdas that
// refer to locals of the finished test body.
class AdsReflectionTest : public ::testing::Test {
  protected:
    void SetUp() override { MethodRegistry::Clear(); }
    void TearDown() override { MethodRegistry::Clear(); }
};
} // namespace

TEST_F(AdsReflectionTest, WithoutTheAdModuleEveryCallAnswersItsDefault) {
    ScopedLogCapture log;
    Handler handler;
    Delegate<> callback(&handler, &Handler::OnDone);
    AdsReflection::AddRewardCloseAction(callback);
    EXPECT_EQ(AdsReflection::GetRewardAction(), nullptr);
    EXPECT_FALSE(AdsReflection::IsAvailableReward());
    EXPECT_TRUE(log.Contains(LogType::Log, "[isCanShow reward ad ----- ]False"));
    EXPECT_FALSE(AdsReflection::IsAvailableInterstitial());
    AdsReflection::AddInterstitialCloseAction(callback);
    // Removing a callback that no module ever took must pass as quietly as adding it.
    AdsReflection::RemoveInterstitialCloseAction(callback);
    AdsReflection::RemoveRewardCloseAction(callback);
    AdsReflection::ShowReward();
    AdsReflection::ShowInter();
    AdsReflection::InitAds();
    AdsReflection::ShowBanner();
    AdsReflection::HideBanner();
    AdsReflection::ShowSplash();
    EXPECT_EQ(handler.calls, 0);
    // An absent ad module is a normal state, so the registry must not log its missing entries as
    // errors.
    EXPECT_FALSE(log.Contains(LogType::Error, "MethodRegistry"));
}

TEST_F(AdsReflectionTest, OperationsAreFoundByTheirFacadeNames) {
    ScopedLogCapture log;
    std::vector<std::string> ran;
    // Plays the module's reward-close action: the add and get functions registered below both work
    // on this one object.
    Action<> pending;
    using namespace AdsContract;
    for (const std::string& name :
         {kShowRewardAds, kShowInterstitialAds, kInitAdsSDK, kShowBannerAd, kShowHideAd, kShowSplashAd}) {
        // The name is captured by value because the loop's list is gone when the command runs;
        // `ran` outlives the calls and is shared by reference.
        MethodRegistry::Register<CommandFn>(kAdsRootClass, name, [&ran, name] { ran.push_back(name); });
    }
    MethodRegistry::Register<QueryFn>(kAdsRootClass, kIsAvailableReward, [] { return true; });
    MethodRegistry::Register<GetActionFn>(kAdsRootClass, kGetRewardAction, [&pending] { return &pending; });
    MethodRegistry::Register<CloseActionFn>(kAdsRootClass, kRewardCloseAddAction,
                                            [&pending](const Delegate<>& d) { pending.Add(d); });

    AdsReflection::ShowReward();
    AdsReflection::ShowInter();
    AdsReflection::InitAds();
    AdsReflection::ShowBanner();
    AdsReflection::HideBanner();
    AdsReflection::ShowSplash();
    // Spelled out instead of using the constants, so a changed constant fails here. HideBanner is
    // the call that lands on "ShowHideAd".
    EXPECT_EQ(ran, (std::vector<std::string>{"ShowRewardAds", "ShowInterstitialAds", "InitAdsSDK",
                                             "ShowBannerAd", "ShowHideAd", "ShowSplashAd"}));
    EXPECT_TRUE(AdsReflection::IsAvailableReward());
    EXPECT_TRUE(log.Contains("[isCanShow reward ad ----- ]True"));
    EXPECT_FALSE(AdsReflection::IsAvailableInterstitial()) << "not registered";
    Handler handler;
    AdsReflection::AddRewardCloseAction(Delegate<>(&handler, &Handler::OnDone));
    // One call on the handler proves that the callback added through the facade sits in the same
    // action the facade returns.
    AdsReflection::GetRewardAction()->Invoke();
    EXPECT_EQ(handler.calls, 1);
}
