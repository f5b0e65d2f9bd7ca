/*
 * Feeds the ad bridge the text messages an ad SDK sends and calls it through the AdsReflection
 * facade, then compares what comes out: raised events, mute requests and the calls the fake SDK
 * recorded. Control runs from the facade through the bridge's rules (switch, group, picture count,
 * cool-down) to the SDK, while answers come back as messages. The tests lean on the fixture's
 * bridge, config, sdk and musicMuted, whose records pile up during a test, so they are cleared
 * wherever just the next step matters. Settings the fixture does not restore are reset at the end
 * of the test that changed them.
 */
#include "AdsModuleFixture.h"
#include "ads/AdsReflection.h"
#include "ads/module/CommonUtils.h"
#include "analytics/AnalyticsModuleContract.h"
#include "analytics/BuildSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/NativeMessages.h"
#include "platform/storage/PlayerPrefs.h"
#include "settings/AudioController.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <map>

using VNSDK::AdsManager;

namespace {
// Every event field of the bridge, by name.
const std::vector<std::string> kEvents = {
    "onInitAdsSucceed",      "onInitAdsFailed",      "onSplashRequest",
    "onSplashLoaded",        "onSplashLoadedFailed", "onSplashImpression",
    "onBannerImpression",    "onBannerClick",        "onBannerLoadedFailed",
    "onInterstitialRequest", "onInterstitialLoaded", "onInterstitialLoadedFailed",
    "onInterstitialOpen",    "onInterstitialClose",  "onInterstitialClick",
    "onRewardRequest",       "onRewardLoaded",       "onRewardLoadFialed",
    "onRewardOpen",          "onRewardInterrupt",    "onRewardPlayError",
    "onRewardComplete",      "onRewardClick",        "onNativeLoaded",
    "onNativeLoadedFailed",  "onNativeClick",        "onNativeOpen",
    "onNativeClose",         "onIntersPageLoaded",   "onIntersPageLoadedFailed",
    "onIntersPageOpen",      "onIntersPageClose",    "onIntersPageClick",
};

// A message, the one event it must raise, and whether the bridge must also ask for the music back.
// Such a request shows up as a single false in musicMuted.
struct MessageRow {
    const char* message;
    const char* event;
    bool unmutes;
};

// Music comes back on INTERSTITIAL_CLOSE, REWARD_CLOSE and REWARD_COMPLETE; the native and
// interspage closes leave it alone. Event names must match kEvents letter for letter, because they
// are compared with the keys the counter returns.
const std::vector<MessageRow> kTable = {
    {"INIT_SUCCEED", "onInitAdsSucceed", false},
    {"INIT_FAIL", "onInitAdsFailed", false},
    {"SPLASH_REQUEST", "onSplashRequest", false},
    {"SPLASH_LOADED", "onSplashLoaded", false},
    {"SPLASH_FAILED", "onSplashLoadedFailed", false},
    {"SPLASH_IMPRESSION", "onSplashImpression", false},
    {"BANNER_IMPRESSION", "onBannerImpression", false},
    {"BANNER_CLICK", "onBannerClick", false},
    {"BANNER_FAILED", "onBannerLoadedFailed", false},
    {"INTERSTITIAL_REQUESTING", "onInterstitialRequest", false},
    {"INTERSTITIAL_LOADED", "onInterstitialLoaded", false},
    {"INTERSTITIAL_FAILED", "onInterstitialLoadedFailed", false},
    {"INTERSTITIAL_OPEN", "onInterstitialOpen", false},
    {"INTERSTITIAL_CLOSE", "onInterstitialClose", true},
    {"INTERSTITIAL_CLICK", "onInterstitialClick", false},
    {"REWARD_REQUESTING", "onRewardRequest", false},
    {"REWARD_LOADED", "onRewardLoaded", false},
    {"REWARD_FAILED", "onRewardLoadFialed", false},
    {"REWARD_OPEN", "onRewardOpen", false},
    {"REWARD_CLOSE", "onRewardInterrupt", true},
    {"REWARD_PLAY_ERROR", "onRewardPlayError", false},
    {"REWARD_COMPLETE", "onRewardComplete", true},
    {"REWARD_CLICK", "onRewardClick", false},
    {"NATIVE_LOADED", "onNativeLoaded", false},
    {"NATIVE_FAILED", "onNativeLoadedFailed", false},
    {"NATIVE_CLICK", "onNativeClick", false},
    {"NATIVE_OPEN", "onNativeOpen", false},
    {"NATIVE_CLOSE", "onNativeClose", false},
    {"INTERSPAGE_LOADED", "onIntersPageLoaded", false},
    {"INTERSPAGE_FAILED", "onIntersPageLoadedFailed", false},
    {"INTERSPAGE_OPEN", "onIntersPageOpen", false},
    {"INTERSPAGE_CLOSE", "onIntersPageClose", false},
    {"INTERSPAGE_CLICK", "onIntersPageClick", false},
};

// Counts the raises of every event of a bridge.
class EventCounter {
  public:
    // The subscribed lambdas hold a pointer to this counter, so the events have to be cleared
    // before a counter dies if the bridge is to raise anything afterwards.
    explicit EventCounter(AdsManager& bridge) {
        for (const std::string& name : kEvents) {
            // Taking the address of counts_[name] creates the entry at 0 and serves as the
            // delegate's target. Entries of a std::map keep their address when others are
            // inserted, so earlier targets stay valid while the loop goes on.
            bridge.EventNamed(name)->Add(Delegate<>(&counts_[name], [this, name] { ++counts_[name]; }));
        }
    }
    // The constructor has already made an entry for each event, so zeros are dropped here. One
    // raise of onBannerClick then gives {onBannerClick: 1}, and a stray event would appear as an
    // extra entry.
    std::map<std::string, int> Raised() const {
        std::map<std::string, int> raised;
        for (const auto& [name, count] : counts_) {
            if (count > 0) {
                raised[name] = count;
            }
        }
        return raised;
    }

  private:
    std::map<std::string, int> counts_;
};

// A target with a real member function: two delegates built from the same object and method match,
// which lets a test remove a subscription by building the delegate again.
class Handler {
  public:
    void OnDone() { ++calls; }
    int calls = 0;
};

class AdsManagerTest : public AdsModuleFixture {};
} // namespace

TEST_F(AdsManagerTest, EachMessageRaisesItsEventAndNothingElse) {
    // With equal sizes and no repeated event in either list, a new event without a message row
    // fails here instead of going untested.
    ASSERT_EQ(kTable.size(), kEvents.size());
    for (const MessageRow& row : kTable) {
        SCOPED_TRACE(row.message);
        EventCounter counter(*bridge);
        // The fixture's list lives through the whole loop, so without this a mute request from an
        // earlier row would be counted for the current one.
        musicMuted.clear();
        bridge->Callback(row.message);
        EXPECT_EQ(counter.Raised(), (std::map<std::string, int>{{row.event, 1}}));
        EXPECT_EQ(musicMuted, row.unmutes ? std::vector<bool>{false} : std::vector<bool>{});
        // The counter goes out of scope at the end of this pass while the bridge lives on. Left
        // subscribed, its lambdas would be called by the next row's message and write into a
        // destroyed map.
        for (const std::string& name : kEvents) {
            bridge->EventNamed(name)->Clear();
        }
    }
}

TEST_F(AdsManagerTest, InitMessagesSetTheStartedFlagBeforeRaising) {
    bool seen = false;
    int key = 0;
    // The flag is read from inside the handler, so seen becomes true only if the bridge sets the
    // flag before it raises the event. The address of key merely gives the delegate an identity.
    bridge->onInitAdsSucceed.Add(Delegate<>(&key, [&] { seen = bridge->IsAdsInitSucceed(); }));
    bridge->Callback("INIT_SUCCEED");
    EXPECT_TRUE(seen);
    bridge->Callback("INIT_FAIL");
    EXPECT_FALSE(bridge->isInitAdsSucceed);
}

TEST_F(AdsManagerTest, GdprAndUnknownMessagesChangeNothing) {
    ScopedLogCapture log;
    bridge->Callback("INIT_SUCCEED");
    // Subscribed after INIT_SUCCEED, so that the raise of onInitAdsSucceed is not counted below.
    EventCounter counter(*bridge);
    musicMuted.clear();
    // Matching is exact: lower case, a trailing blank and an empty text all count as unknown. The
    // flag was set to true beforehand, so a message that reset it would show.
    for (const char* message : {"NEED_SHOW_GDPR", "init_succeed", "REWARD_COMPLETE ", "", "SOMETHING_ELSE"}) {
        bridge->Callback(message);
    }
    EXPECT_TRUE(counter.Raised().empty());
    EXPECT_TRUE(musicMuted.empty());
    EXPECT_TRUE(bridge->isInitAdsSucceed);
    EXPECT_FALSE(log.Contains("INTERSTITIAL_CLOSE======>"));
}

TEST_F(AdsManagerTest, SdkMessagesReachTheBridgeByItsObjectName) {
    ScopedLogCapture log;
    Handler handler;
    std::string id;
    std::string impression;
    bridge->onRewardComplete.Add(&handler, &Handler::OnDone);
    bridge->onGetAdvertismentID.Add(Delegate<std::string>(&id, [&](std::string v) { id = v; }));
    bridge->onImpressionDataCallback.Add(
        Delegate<std::string>(&impression, [&](std::string v) { impression = v; }));
    // The receiver is found by the object name the fixture gave the bridge, and the method by its
    // text. Renaming the object, Callback, GetIDCallback or ImpressionCallback would break the
    // link without a compile error.
    SendMessage("AdsManager", "Callback", "REWARD_COMPLETE");
    SendMessage("AdsManager", "GetIDCallback", "gaid-1");
    SendMessage("AdsManager", "ImpressionCallback", "{\"revenue\":1}");
    SendMessage("AdsManager", "Callback", "INTERSTITIAL_CLOSE");
    // Results are read after a frame has run, the point by which the four messages must have
    // arrived.
    Step();
    EXPECT_EQ(handler.calls, 1);
    EXPECT_EQ(id, "gaid-1");
    EXPECT_EQ(impression, "{\"revenue\":1}");
    EXPECT_TRUE(log.Contains("用户级别的数据返回{\"revenue\":1}"));
    EXPECT_TRUE(log.Contains("INTERSTITIAL_CLOSE======>"));
}

TEST_F(AdsManagerTest, CoolDownOpensOnTheFirstFrameThenLastsInterCdTimeAfterAClose) {
    EXPECT_FALSE(bridge->isCanShowAd);
    Step();
    EXPECT_TRUE(bridge->isCanShowAd) << "adCDTimer is 0 before the settings are read";
    EXPECT_TRUE(AdsReflection::IsAvailableInterstitial());

    // Reads the interval from the settings, here 30 seconds, in place of the 0 that let the first
    // frame open the cool-down.
    bridge->InitAdPre();
    EXPECT_EQ(bridge->adCDTimer, 30);
    Handler continuation;
    AdsReflection::AddInterstitialCloseAction(Delegate<>(&continuation, &Handler::OnDone));
    // It is the removal of the close action that starts the cool-down, not the showing of an ad,
    // so the pair stands for a finished interstitial.
    AdsReflection::RemoveInterstitialCloseAction(Delegate<>(&continuation, &Handler::OnDone));
    EXPECT_FALSE(bridge->isCanShowAd);

    ScopedLogCapture log;
    // The availability check before the cool-down has already asked the SDK once, and that call
    // would spoil the count of zero below.
    sdk.calls.clear();
    // 119 frames of 0.25 s make 29.75 s, just short of 30; the single frame further down reaches
    // 30 exactly. A quarter has an exact binary form, so the sum carries no rounding error that
    // could shift the boundary.
    Step(119, 0.25);
    EXPECT_FALSE(AdsReflection::IsAvailableInterstitial());
    EXPECT_TRUE(log.Contains("[ad CD : isCanShowAd]  False"));
    EXPECT_EQ(sdk.Count("hasInterstitial"), 0u) << "the SDK is not asked while cooling down";
    Step(1, 0.25);
    EXPECT_TRUE(AdsReflection::IsAvailableInterstitial());
    EXPECT_TRUE(log.Contains("[ad CD : isCanShowAd]  True"));
    EXPECT_TRUE(sdk.Called("hasInterstitial(android.app.Activity)"));
    // The timer is back at zero once the cool-down ends, so the next one starts from the
    // beginning.
    EXPECT_EQ(bridge->show_timer, 0.0f);
}

// The inputs of the show rules followed by the expected answers. Interstitial and banner are kept
// apart because they can differ for the same player.
struct RuleCase {
    std::string group;
    int ownPictures;
    int firstInitialEndCount;
    bool shouldShowADS;
    bool interstitial;
    bool banner;
};

// Group A and an empty group see ads from the start. B and C get neither with 0 pictures; B with
// an end count of 2 gets banners at 1 picture and interstitials as well at 2. With the switch off
// nothing is shown, however many pictures there are.
TEST_F(AdsManagerTest, InterstitialAndBannerRulesByGroupCountAndSwitch) {
    const std::vector<RuleCase> cases = {
        {"A", 0, 1, true, true, true},    {"B", 0, 1, true, false, false},  {"C", 0, 1, true, false, false},
        {"B", 1, 2, true, false, true},   {"B", 2, 2, true, true, true},    {"", 0, 1, true, true, true},
        {"A", 5, 1, false, false, false}, {"C", 5, 1, false, false, false},
    };
    // No frame is run in this test, so InitAdPre itself has to leave the cool-down open; otherwise
    // the first row would already find no interstitial.
    bridge->InitAdPre();
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.group + " with " + std::to_string(c.ownPictures) + " pictures, end count " +
                     std::to_string(c.firstInitialEndCount) + (c.shouldShowADS ? "" : ", ads off"));
        SetGroup(c.group);
        SetOwnPictures(c.ownPictures);
        config->first_initial_end_count = c.firstInitialEndCount;
        config->shouldShowADS = c.shouldShowADS;
        // Banner calls are looked up by text, so a call left from the previous row would pass for
        // one of this row.
        sdk.calls.clear();
        EXPECT_EQ(AdsReflection::IsAvailableInterstitial(), c.interstitial);
        AdsReflection::ShowBanner();
        EXPECT_EQ(sdk.Called("showBanner(android.app.Activity, false)"), c.banner);
        // Availability must be refused by the switch before the SDK is asked, hence the count of
        // zero for both queries.
        if (!c.shouldShowADS) {
            EXPECT_FALSE(AdsReflection::IsAvailableReward());
            EXPECT_EQ(sdk.Count("hasInterstitial") + sdk.Count("hasRewardVideo"), 0u);
        }
    }
}

TEST_F(AdsManagerTest, TheSdkDecidesOnceTheRulesPass) {
    bridge->InitAdPre();
    // Group A, five pictures and the switch on come from the fixture, so the rules pass and these
    // fields alone settle the answer. They are read at the time of the call, which is why the
    // later change takes effect at once.
    sdk.hasInterstitial = false;
    sdk.hasRewardVideo = false;
    EXPECT_FALSE(AdsReflection::IsAvailableInterstitial());
    EXPECT_FALSE(AdsReflection::IsAvailableReward());
    sdk.hasRewardVideo = true;
    EXPECT_TRUE(AdsReflection::IsAvailableReward());
}

TEST_F(AdsManagerTest, InterstitialsMuteTheMusicAndLogTheirAdjustEvent) {
    std::vector<std::string> adjustEvents;
    // Takes the place of the analytics module under the class and method name the ad code looks
    // up, and keeps the tokens in the order they arrive.
    MethodRegistry::Register<AnalyticsModuleContract::LogAdjustEventFn>(
        AnalyticsContract::kClassName, AnalyticsModuleContract::kLogAdjustEvent,
        [&](const std::string& token) { adjustEvents.push_back(token); });
    BuildSettings::Current().adjustInterstitialEventToken = "int123";
    BuildSettings::Current().adjustRewardEventToken = "rew123";

    // With ads off, ShowInter still asks for the mute, but neither show reaches the SDK or logs a
    // token.
    config->shouldShowADS = false;
    AdsReflection::ShowInter();
    AdsReflection::ShowReward();
    EXPECT_EQ(musicMuted, std::vector<bool>{true}) << "muted before the switch is read";
    EXPECT_EQ(sdk.Count("showInterstitial") + sdk.Count("showRewardVideo"), 0u);
    EXPECT_TRUE(adjustEvents.empty());

    config->shouldShowADS = true;
    AdsReflection::ShowInter();
    AdsReflection::ShowReward();
    // The list still holds the entry from the round with ads off; the second one comes from the
    // interstitial just shown.
    EXPECT_EQ(musicMuted, (std::vector<bool>{true, true})) << "rewarded shows do not mute";
    EXPECT_TRUE(sdk.Called("showInterstitial(android.app.Activity, \"\")"));
    EXPECT_TRUE(sdk.Called("showRewardVideo(android.app.Activity, \"\")"));
    EXPECT_EQ(adjustEvents, (std::vector<std::string>{"int123", "rew123"}));
    // The settings are global to the process, so the tokens would otherwise leak into later tests.
    BuildSettings::Current() = BuildSettings{};
}

TEST_F(AdsManagerTest, CallsReachThePlayerActivityWithContextAndMediaType) {
    bridge->Init();
    EXPECT_TRUE(sdk.Called("initAds(android.app.Activity)"));
    EXPECT_TRUE(sdk.Called("initBugly()"));
    // The media type crosses over as a number: Video arrives as the 1 at the end of the recorded
    // call. Saving and sharing pass the application context, whereas initAds gets the activity.
    bridge->SaveMedia("Panel", "GetGameFuncName", "/data/a.png", VNSDK::MediaType::Video);
    bridge->SaveToGallery("Panel", "GetGameFuncName", "/data/b_save.png", "b");
    bridge->ShareGallery("Panel", "GetGameFuncShareName", "/data/b_save.png", "Vessa");
    VNSDK::CommonUtils::ShareNative("Panel", "GetGameFuncShareName", "/data/c.png", "Vessa");
    EXPECT_TRUE(sdk.Called(
        "saveToAlbum(\"Panel\", \"GetGameFuncName\", android.app.Application, \"/data/a.png\", 1)"));
    EXPECT_TRUE(sdk.Called("SaveToGallery(\"Panel\", \"GetGameFuncName\", android.app.Application, "
                           "\"/data/b_save.png\", \"b\")"));
    EXPECT_TRUE(sdk.Called("ShareGallery(\"Panel\", \"GetGameFuncShareName\", android.app.Application, "
                           "\"/data/b_save.png\", \"Vessa\")"));
    EXPECT_TRUE(sdk.Called("shareNative(\"Panel\", \"GetGameFuncShareName\", android.app.Application, "
                           "\"/data/c.png\", \"Vessa\")"));
    EXPECT_EQ(VNSDK::CommonUtils::GetChannelName("CHANNEL_NAME"), "Vivo");
    EXPECT_TRUE(sdk.Called("getChannelName(android.app.Activity, \"CHANNEL_NAME\")"));
    // An AndroidValue without content plays the null answer, which must turn into an empty string.
    sdk.channelName = AndroidValue();
    EXPECT_EQ(VNSDK::CommonUtils::GetChannelName("CHANNEL_NAME"), "") << "a null answer";
}

TEST_F(AdsManagerTest, WithoutTheSdkObjectsStartIsLoggedAndSavesDoNothing) {
    // Has to come before the new bridge is created, so that it finds no SDK classes. The recorder
    // itself survives, and its empty list at the end proves that nothing got through.
    AndroidRuntime::Clear();
    ScopedLogCapture log;
    auto* bare = GameObject::Create("bare")->AddComponent<AdsManager>();
    EXPECT_EQ(AdsManager::instance.get(), bridge) << "the first bridge stays the one everyone uses";
    bare->Init();
    EXPECT_TRUE(log.Contains(LogType::Log, "初始化广告"));
    EXPECT_TRUE(log.Contains(LogType::Error, "聚合初始化异常"));
    bare->SaveMedia("Panel", "GetGameFuncName", "/data/a.png", VNSDK::MediaType::Picture);
    bare->ShowBanner(false);
    EXPECT_FALSE(bare->IsAvailableRewardVideo());
    EXPECT_EQ(VNSDK::CommonUtils::GetChannelName("CHANNEL_NAME"), "");
    VNSDK::CommonUtils::ShowToast("hello");
    EXPECT_TRUE(sdk.calls.empty());
}

TEST_F(AdsManagerTest, WithoutTheRemoteSettingsAdsAreOffAndMutingActsOnTheMusic) {
    // Frees the component that config points to, so config must not be used from here on.
    Object::DestroyImmediate(config->gameObject());
    bridge->InitAdPre();
    EXPECT_EQ(bridge->adCDTimer, AndroidConfig::kDefaultInterCdTime);
    EXPECT_FALSE(AdsReflection::IsAvailableInterstitial())
        << "ads stay off until the remote settings are read";
    AdsReflection::ShowBanner();
    EXPECT_EQ(sdk.Count("showBanner"), 0u);

    // The fixture has put a recorder into the current environment, so the real mute function is
    // taken from a fresh set of defaults.
    VNSDK::AdsEnvironment defaults = VNSDK::AdsEnvironment::Defaults();

    // No AudioController exists yet; the call must simply come back without effect.
    defaults.setMusicMuted(true);
    AudioController* audio = AudioController::Create();
    ASSERT_TRUE(audio && audio->bgmSouce);
    defaults.setMusicMuted(true);
    EXPECT_TRUE(audio->bgmSouce->mute());
    defaults.setMusicMuted(false);
    EXPECT_FALSE(audio->bgmSouce->mute());

    // A player who switched the music off keeps it off when an ad closes.
    PlayerPrefs::SetString("MusicSwitch", "False");
    // Unmuting consults the stored switch: with "False" the closing request leaves the source
    // muted, where the same pair of calls without it ended unmuted.
    defaults.setMusicMuted(true);
    defaults.setMusicMuted(false);
    EXPECT_TRUE(audio->bgmSouce->mute());
    // Removed so that the stored switch does not silence the music in a later test.
    PlayerPrefs::DeleteKey("MusicSwitch");
}
