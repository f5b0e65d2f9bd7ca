/*
 * Tests the desktop SDK the way the game uses it: Java-style calls go in through the bridge,
 * simulated time passes, and the answers come back as messages to the fixture's receivers.
 * Configure() chooses how the SDK behaves, such as failing or staying silent, and the tests
 * compare complete message lists, so order and absence matter as much as content. A test steps the
 * engine before it reads the messages. Ads, saved files, the analytics log, toasts and settings
 * are each covered, ending with the SDK removed and installed again.
 */
#include "DesktopSdkFixture.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidPlayer.h"
#include "platform/device/Screen.h"
#include "platform/files/FileUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {
using Messages = std::vector<std::string>;

class DesktopSdkTest : public DesktopSdkFixture {
  protected:
    // Looked up anew on each call, so it also works after the SDK has been uninstalled and
    // installed again.
    AndroidJavaObject Ads() {
        return AndroidJavaClass("com.vornic.ads.AdsManager").CallStatic<AndroidJavaObject>("instance");
    }
    AndroidJavaObject Activity() { return AndroidPlayer::CurrentActivity(); }
    AndroidJavaObject Context() { return Activity().Call<AndroidJavaObject>("getApplicationContext"); }

    void StartAds() {
        Ads().Call("initAds", Activity());
        // One second is enough for initialisation and for the first interstitial and reward video
        // to load.
        Run(1.0);
        // Drops the start-up messages, so tests see only what follows. The messages kept by state
        // are left as they are.
        ads->got.clear();
    }

    // Without a button this gives the centre of a default rectangle, where reading an empty
    // optional would be undefined; a test that depends on the button should assert it first.
    Vector2 CloseButtonCentre() { return sdk().CloseButtonRect().value_or(Rect()).center(); }
};
} // namespace

TEST_F(DesktopSdkTest, InitAnswersAfterADelayThenDeviceInformationAndAdLoads) {
    Ads().Call("initAds", Activity());
    Step();
    // A single step must not be enough, since game code that expects an answer within the call
    // would work here and fail on a device.
    EXPECT_TRUE(ads->got.empty()) << "a real SDK needs a moment";
    Run(1.0);
    // Both ad kinds are requested before either is loaded, and success comes ahead of them all.
    EXPECT_EQ(ads->got, (Messages{"Callback:INIT_SUCCEED", "Callback:INTERSTITIAL_REQUESTING",
                                  "Callback:REWARD_REQUESTING", "Callback:INTERSTITIAL_LOADED",
                                  "Callback:REWARD_LOADED"}));
    // The device information goes to a different object than the ad messages. The OAID is missing
    // here because it is sent only on request, as the next call shows.
    EXPECT_EQ(state->got, (Messages{"GetTotalMemory:4096", "GetBuildNum:1", "GetVersionCode:1",
                                    "GetImei:000000000000000"}));
    AndroidJavaClass("com.vornic.ads.ApplicationTools")
        .CallStatic<AndroidJavaObject>("getInstance")
        .Call("getOaid");
    Run(0.5);
    EXPECT_EQ(state->got.back(), "OaidValue:00000000-0000-0000-0000-000000000000");
}

TEST_F(DesktopSdkTest, InitCanFail) {
    // Has to be set before initAds, whose outcome it decides.
    ASSERT_TRUE(sdk().Configure("init", "fail"));
    Ads().Call("initAds", Activity());
    Run(1.0);
    EXPECT_EQ(ads->got, Messages{"Callback:INIT_FAIL"});
    // After a failure neither device information nor ad requests follow.
    EXPECT_TRUE(state->got.empty());
    EXPECT_FALSE(Ads().Call<bool>("hasInterstitial", Activity()));
}

TEST_F(DesktopSdkTest, SplashLoadsFailsOrStaysSilentAsConfigured) {
    StartAds();
    Ads().Call("loadSplash", Activity(), false);
    // Loading takes time, so the splash can be shown only after some frames have run.
    Run(1.0);
    Ads().Call("showSplash", Activity());
    Step();
    EXPECT_EQ(ads->got,
              (Messages{"Callback:SPLASH_REQUEST", "Callback:SPLASH_LOADED", "Callback:SPLASH_IMPRESSION"}));
    EXPECT_EQ(sdk().overlay().adKind(), DesktopAdKind::Splash);
    EXPECT_FALSE(sdk().CloseButtonRect()) << "a splash closes itself";
    // Longer than the 3 seconds a splash stays by default, with no tap made.
    Run(3.2);
    EXPECT_FALSE(sdk().overlay().adShowing());

    for (auto [setting, expected] :
         {std::pair{"fail", Messages{"Callback:SPLASH_REQUEST", "Callback:SPLASH_FAILED"}},
          std::pair{"none", Messages{"Callback:SPLASH_REQUEST"}}}) {
        ads->got.clear();
        ASSERT_TRUE(sdk().Configure("splash", setting));
        Ads().Call("loadSplash", Activity(), false);
        // Waits twice as long as the successful load above, so that a late answer would be caught.
        Run(2.0);
        EXPECT_EQ(ads->got, expected) << setting;
    }
}

TEST_F(DesktopSdkTest, InterstitialCountsDownThenClosesOnItsButton) {
    StartAds();
    ASSERT_TRUE(Ads().Call<bool>("hasInterstitial", Activity()));
    Ads().Call("showInterstitial", Activity(), std::string(""));
    Step();
    EXPECT_EQ(ads->got, Messages{"Callback:INTERSTITIAL_OPEN"});
    // The interstitial was ready before it was shown; while it is on screen no other is offered.
    EXPECT_FALSE(Ads().Call<bool>("hasInterstitial", Activity())) << "one ad at a time";
    EXPECT_FALSE(sdk().CloseButtonRect());
    // Taps are swallowed during the countdown too, although there is no button to hit yet.
    EXPECT_TRUE(sdk().HandleTap(10, 10)) << "the ad takes every tap";
    EXPECT_TRUE(sdk().TakesAllInput());
    EXPECT_EQ(sdk().overlay().secondsLeft(sdk().Now()), 3);
    // Runs 32 frames of 0.1 s, just past the 3 seconds, which makes the close button appear.
    Run(3.2);
    ASSERT_TRUE(sdk().CloseButtonRect());
    EXPECT_TRUE(sdk().HandleTap(10, 10));
    EXPECT_TRUE(sdk().overlay().adShowing()) << "only the button closes it";
    // The centre is read while the ad is still up, because the button's rectangle goes away with
    // it.
    Vector2 close = CloseButtonCentre();
    EXPECT_TRUE(sdk().HandleTap(close.x, close.y));
    // Lets the close message reach the receiver before the list is compared.
    Step();
    EXPECT_EQ(ads->got, (Messages{"Callback:INTERSTITIAL_OPEN", "Callback:INTERSTITIAL_CLOSE"}));
    EXPECT_FALSE(sdk().HandleTap(10, 10)) << "taps reach the game again";
    EXPECT_FALSE(sdk().TakesAllInput());

    // Makes the answer false through the setting alone, as no ad is showing any more.
    ASSERT_TRUE(sdk().Configure("interstitial", "none"));
    EXPECT_FALSE(Ads().Call<bool>("hasInterstitial", Activity()));
}

TEST_F(DesktopSdkTest, RewardCompletesWhenWatchedAndInterruptsWhenClosedEarly) {
    // A shorter ad keeps the run short: 2.2 seconds pass the countdown here, and in the second
    // half 1.5 seconds stay below it.
    ASSERT_TRUE(sdk().Configure("ad_seconds", "2"));
    StartAds();
    Ads().Call("showRewardVideo", Activity(), std::string(""));
    Run(2.2);
    Vector2 close = CloseButtonCentre();
    sdk().HandleTap(close.x, close.y);
    Step();
    // A reward video watched to the end reports REWARD_COMPLETE and no REWARD_CLOSE, so the two
    // outcomes exclude each other.
    EXPECT_EQ(ads->got, (Messages{"Callback:REWARD_OPEN", "Callback:REWARD_COMPLETE"}));

    ads->got.clear();
    ASSERT_TRUE(sdk().Configure("reward", "close-early"));
    Ads().Call("showRewardVideo", Activity(), std::string(""));
    // No tap is made: with "close-early" the ad closes by itself before its 2 seconds are over,
    // and the player gets no reward message.
    Run(1.5);
    EXPECT_EQ(ads->got, (Messages{"Callback:REWARD_OPEN", "Callback:REWARD_CLOSE"}));
    EXPECT_FALSE(sdk().overlay().adShowing());

    ASSERT_TRUE(sdk().Configure("reward", "none"));
    EXPECT_FALSE(Ads().Call<bool>("hasRewardVideo", Activity()));
}

TEST_F(DesktopSdkTest, BannerIsAStripAtTheBottomThatReportsImpressionAndClicks) {
    StartAds();
    Ads().Call("showBanner", Activity(), false);
    Step();
    // The rectangle is optional and empty while no banner is shown, so it is checked before it is
    // read.
    ASSERT_TRUE(sdk().overlay().bannerRect());
    Rect strip = *sdk().overlay().bannerRect();
    EXPECT_EQ(strip.y, 0.0f);
    EXPECT_EQ(strip.width, static_cast<float>(Screen::width()));
    // A tap on the strip is taken and counts as a click.
    EXPECT_TRUE(sdk().HandleTap(strip.center().x, strip.center().y));
    // Unlike a full-screen ad, the banner leaves the rest of the screen to the game.
    EXPECT_FALSE(sdk().HandleTap(strip.center().x, strip.yMax() + 5)) << "above the strip is the game's";
    Ads().Call("hideBanner");
    // Hiding takes effect at once, without a step.
    EXPECT_FALSE(sdk().overlay().bannerRect());
    Step();
    // Neither the tap above the strip nor the hiding adds a message.
    EXPECT_EQ(ads->got, (Messages{"Callback:BANNER_IMPRESSION", "Callback:BANNER_CLICK"}));
}

TEST_F(DesktopSdkTest, SavesAndSharesCopyTheFileAndAnswer) {
    fs::path picture = data.path() / "rose-1_save.png";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is copied.
    std::ofstream(picture) << "png bytes";
    AndroidJavaObject player = AndroidJavaObject::New("com.vornic.qarn.PlayerActivity");
    std::string source = picture.string();
    // Keeps the source's file name, giving Pictures/rose-1_save.png, while SaveToGallery below
    // takes a name without extension, giving Pictures/rose-1.png.
    player.Call("saveToAlbum", std::string("Panel"), std::string("GetGameFuncName"), Context(), source, 0);
    player.Call("SaveToGallery", std::string("Panel"), std::string("GetGameFuncName"), Context(), source,
                std::string("rose-1"));
    // A name that climbs out of the folder is still answered with 0, but no escape.png may appear
    // beside Pictures, where the plain path would lead.
    player.Call("SaveToGallery", std::string("Panel"), std::string("GetGameFuncName"), Context(), source,
                std::string("../escape"));
    player.Call("ShareGallery", std::string("Panel"), std::string("GetGameFuncShareName"), Context(), source,
                std::string("Vessa"));
    AndroidJavaClass("com.vornic.tools.CommonUtils")
        .CallStatic("shareNative", std::string("Panel"), std::string("GetGameFuncShareName"), Context(),
                    source, std::string("Vessa"));
    // The source does not exist, which is answered with 2 and not with silence.
    player.Call("saveToAlbum", std::string("Panel"), std::string("GetGameFuncName"), Context(),
                (data.path() / "missing.png").string(), 0);
    // One step delivers all six answers, in the order of the calls.
    Step();
    EXPECT_EQ(panel->got,
              (Messages{"GetGameFuncName:0", "GetGameFuncName:0", "GetGameFuncName:0",
                        "GetGameFuncShareName:0", "GetGameFuncShareName:0", "GetGameFuncName:2"}));
    EXPECT_EQ(FileUtil::ReadAllText(data.path() / "Pictures" / "rose-1_save.png"), "png bytes");
    EXPECT_TRUE(FileUtil::Exists(data.path() / "Pictures" / "rose-1.png"));
    EXPECT_FALSE(fs::exists(data.path() / "escape.png"));
    // Between them the two sharing calls leave one file named after the text passed in and one
    // named after the source.
    EXPECT_TRUE(FileUtil::Exists(data.path() / "Shared" / "Vessa.png"));
    EXPECT_TRUE(FileUtil::Exists(data.path() / "Shared" / "rose-1_save.png"));

    panel->got.clear();
    // Removes the earlier copies, so that the folder's absence at the end proves the failed save
    // wrote nothing.
    fs::remove_all(data.path() / "Pictures");
    ASSERT_TRUE(sdk().Configure("save", "fail"));
    player.Call("saveToAlbum", std::string("Panel"), std::string("GetGameFuncName"), Context(), source, 0);
    Step();
    EXPECT_EQ(panel->got, Messages{"GetGameFuncName:2"});
    EXPECT_FALSE(fs::exists(data.path() / "Pictures"));
}

TEST_F(DesktopSdkTest, AnalyticsCallsAreAppendedAsTheGamePassedThem) {
    AndroidJavaObject analytics =
        AndroidJavaClass("com.vornic.analytics.Analytics").CallStatic<AndroidJavaObject>("instance");
    analytics.Call("initThinkingData", Context(), std::string("app-id"));
    // The JSON is passed as a string and must be recorded as one, with its quotes escaped, not
    // parsed into an object.
    analytics.Call("logThinkingDataEvent", std::string("choose_template"),
                   std::string("{\"id\":3,\"b\":true}"));
    // Numbers keep their type: 1.5 is recorded without quotes.
    analytics.Call("logAdjustRevenueEvent", std::string("abc123"), 1.5, std::string("CNY"));
    AndroidJavaClass("com.vornic.analytics.thinking.ThinkingManager")
        .CallStatic<AndroidJavaObject>("instance")
        .Call("setUserProperty", std::string("{\"attribution_id\":\"x\"}"), false);
    AndroidJavaClass("com.vornic.analytics.AdjustAdImpressionData").CallStatic("updateAdImpressionData");
    // Even a query is recorded, with an empty argument list, and is therefore the last line
    // expected below.
    EXPECT_EQ(analytics.Call<std::string>("getThinkingDataDistinctId"), "desktop-player");

    std::ifstream in(data.path() / "analytics.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    // Whole lines are compared as text, so the order of the keys (class, method, args) is part of
    // the format.
    EXPECT_EQ(
        lines,
        (std::vector<std::string>{
            R"({"class":"com.vornic.analytics.Analytics","method":"initThinkingData","args":[{"object":"android.app.Application"},"app-id"]})",
            R"({"class":"com.vornic.analytics.Analytics","method":"logThinkingDataEvent","args":["choose_template","{\"id\":3,\"b\":true}"]})",
            R"({"class":"com.vornic.analytics.Analytics","method":"logAdjustRevenueEvent","args":["abc123",1.5,"CNY"]})",
            R"({"class":"com.vornic.analytics.thinking.ThinkingManager","method":"setUserProperty","args":["{\"attribution_id\":\"x\"}",false]})",
            R"({"class":"com.vornic.analytics.AdjustAdImpressionData","method":"updateAdImpressionData","args":[]})",
            R"({"class":"com.vornic.analytics.Analytics","method":"getThinkingDataDistinctId","args":[]})",
        }));
}

TEST_F(DesktopSdkTest, ToolsAnswerFromTheSettingsAndToastsFade) {
    ASSERT_TRUE(sdk().Configure("channel", "Vivo"));
    ASSERT_TRUE(sdk().Configure("version", "2.3.4"));
    AndroidJavaClass utils("com.vornic.tools.CommonUtils");
    EXPECT_EQ(utils.CallStatic<std::string>("getChannelName", Activity(), std::string("CHANNEL_NAME")),
              "Vivo");
    EXPECT_EQ(utils.CallStatic<std::string>("getVerName", Context()), "2.3.4");
    utils.CallStatic("showToast", Activity(), std::string("保存成功"));
    // The toast is listed as soon as the call returns, before any frame has run.
    ASSERT_EQ(sdk().overlay().toasts().size(), 1u);
    EXPECT_EQ(sdk().overlay().toasts()[0].text, "保存成功");
    EXPECT_FALSE(sdk().HandleTap(Screen::width() / 2.0f, Screen::height() * 0.15f)) << "toasts take no taps";
    // The toast must be gone after 2.5 seconds without anything dismissing it.
    Run(2.5);
    EXPECT_TRUE(sdk().overlay().toasts().empty());
}

TEST_F(DesktopSdkTest, UnknownSettingsAreRefusedAndChangeNothing) {
    ScopedLogCapture log;
    EXPECT_FALSE(sdk().Configure("reward", "sometimes"));
    // A refused value must leave the old one in place, so after this and the next line adSeconds
    // is still its default of 3.0.
    EXPECT_FALSE(sdk().Configure("ad_seconds", "-1"));
    // The text has to be a number as a whole; a leading 3 is not enough.
    EXPECT_FALSE(sdk().Configure("ad_seconds", "3s"));
    EXPECT_FALSE(sdk().Configure("colour", "blue"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "Desktop SDK: unknown setting colour=blue"));
    EXPECT_EQ(sdk().settings().reward, DesktopSdkSettings::Reward::Ready);
    EXPECT_EQ(sdk().settings().adSeconds, 3.0);
    // Shows that the setting does accept fractions, so the refusals above were due to the values.
    EXPECT_TRUE(sdk().Configure("ad_seconds", "1.5"));
    EXPECT_EQ(sdk().settings().adSeconds, 1.5);
}

TEST_F(DesktopSdkTest, UninstalledTheGameFindsNoSdk) {
    ScopedLogCapture log;
    sdk().Uninstall();
    // Once uninstalled, both the SDK's classes and the current activity come back as null handles,
    // as on a platform without Android.
    EXPECT_TRUE(AndroidJavaClass("com.vornic.ads.AdsManager").isNull());
    EXPECT_TRUE(AndroidPlayer::CurrentActivity().isNull());
    // Installing again in the same process must bring the classes back.
    sdk().Install();
    EXPECT_FALSE(Ads().isNull());
}
