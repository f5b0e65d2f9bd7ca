// The splash sequence: SDK starts in order, the first-open markers, the splash decision
// for new and returning players, and the release of the main scene.
#include "startup/SplashAdManager.h"
#include "StartupFixture.h"
#include "analytics/BuildSettings.h"
#include "data/AndroidConfig.h"
#include "data/StoredKeys.h"
#include "platform/net/InternetReachability.h"

#include <gtest/gtest.h>

#include <algorithm>

// Drives SplashAdManager through the event names and recorded calls of StartupFixture. Tests raise
// the ad events themselves, then look at the call list, the log and whether the main scene load
// may activate.
class SplashAdManagerTest : public StartupFixture {
  protected:
    void SetUp() override {
        StartupFixture::SetUp();
        // Huawei is also the fixture's default channel, so a test that leaves the channel alone
        // expects the tracker thuawei.
        BuildSettings::Current().adjustTrackers = {{"Huawei", "thuawei"}, {"Vivo", "tvivoaa"}};
        splash = GameObject::Create("SplashAdManager")->AddComponent<SplashAdManager>();
        splash->nextSceneName = SplashAdManager::kMainSceneName;
    }

    void TearDown() override {
        // The reachability override and the build settings are shared by the whole process, so
        // both go back to their defaults before the base fixture closes down.
        InternetReachability::SetOverride(std::nullopt);
        BuildSettings::Current() = BuildSettings{};
        StartupFixture::TearDown();
    }

    void StartSplash(bool isFirstShowSplash) {
        InternetReachability::SetOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
        InitOMAd(isFirstShowSplash);
        Step();
    }

    // Keeps the background load: once the main scene is built, the splash scene and its
    // manager are gone.
    void InitOMAd(bool isFirstShowSplash) {
        splash->InitOMAd(isFirstShowSplash);
        // Sharing ownership of the load lets tests go on asking about it after the manager has
        // been destroyed.
        mainSceneLoad = splash->async;
    }

    // A load that never began counts as not released.
    bool MainSceneReleased() const { return mainSceneLoad && mainSceneLoad->allowSceneActivation; }

    int EventCount(const std::string& name) const {
        int count = 0;
        for (const auto& call : analytics.calls) {
            count += call.eventName == name ? 1 : 0;
        }
        return count;
    }

    SplashAdManager* splash = nullptr;
    std::shared_ptr<AsyncOperation> mainSceneLoad;
};

TEST_F(SplashAdManagerTest, ANewPlayerWithoutFirstSplashGoesStraightOnAndIsMarked) {
    StartSplash(false);
    // The whole list is compared, so this checks the order of the SDK starts and also that no
    // splash was requested.
    EXPECT_EQ(calls, (std::vector<std::string>{"Track.Init(fennick)", "Adjust.Init(thuawei, production)",
                                               "Ads.Init"}));
    EXPECT_TRUE(log.Contains(LogType::Error, "InitOM SDK"));
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::HasTrackFirstOpen), 1);
    EXPECT_FALSE(MainSceneReleased()) << "held back until the ad SDK answers";

    events["onInitAdsSucceed"].Invoke();
    EXPECT_TRUE(MainSceneReleased());
    // This stored value is what marks a returning player at the next launch, although it reads
    // "new".
    EXPECT_EQ(PlayerPrefs::GetString(StoredKeys::CurrentPlayer), "new");
    EXPECT_EQ(EventCount("first_open"), 1);
    EXPECT_TRUE(log.Contains("fister enter : load next scene!"));
    Step(2);
    EXPECT_EQ(mainSceneBuilds, 1);

    // The properties: the first open time once, the last login at every launch.
    int firstOpen = 0, lastLogin = 0;
    // The properties are recognised by their whole JSON text, which holds the time of the test
    // clock.
    for (const auto& call : analytics.calls) {
        firstOpen += call.json == "{\"first_open_time\":\"2021-04-27 09:05:00\"}" ? 1 : 0;
        lastLogin += call.json == "{\"last_login\":\"2021-04-27 09:05:00\"}" ? 1 : 0;
    }
    EXPECT_EQ(firstOpen, 1);
    EXPECT_EQ(lastLogin, 1);
    // A second manager on the same preferences stands for the next launch; HasTrackFirstOpen is
    // already 1 by then.
    GameObject::Create("SplashAdManager")->AddComponent<SplashAdManager>()->Init();
    EXPECT_EQ(analytics.calls.size(), 4u) << "first_open_time is reported only once";
}

TEST_F(SplashAdManagerTest, AReturningPlayersSplashReleasesTheSceneAsSoonAsItHasLoaded) {
    // The mark left by an earlier run makes this a returning player, the only kind for which these
    // tests expect a splash request.
    PlayerPrefs::SetString(StoredKeys::CurrentPlayer, "new");
    SetAdsSwitch(true);
    StartSplash(false);
    events["onInitAdsSucceed"].Invoke();
    EXPECT_EQ(calls.back(), "Ads.LoadSplash(false)");
    // Requesting the splash is not enough: the scene stays held until the splash has loaded.
    EXPECT_FALSE(MainSceneReleased());
    EXPECT_EQ(EventCount("first_open"), 0);

    events["onSplashRequest"].Invoke();
    events["onSplashLoaded"].Invoke();
    EXPECT_EQ(calls.back(), "Ads.ShowSplash");
    EXPECT_TRUE(MainSceneReleased()) << "the advertisement covers the main scene";
    // Release only permits activation; the scene itself is built during the following steps.
    Step(2);
    ASSERT_EQ(mainSceneBuilds, 1);
    EXPECT_TRUE(log.Contains("开屏加载成功"));
}

TEST_F(SplashAdManagerTest, EveryWayOutReleasesTheMainScene) {
    // One way out per row: the stored player mark, the ads switch and the network choose the path,
    // the event triggers it, and the logged fragment shows which path was taken.
    struct Case {
        const char* what;
        bool returning;
        bool adsOn;
        bool network;
        const char* event;
        const char* logged;
    };
    const Case cases[] = {
        {"no network", true, true, false, "onInitAdsSucceed", "no network!"},
        {"the ad SDK fails", false, true, true, "onInitAdsFailed", "广告初始化失败，加载下一个场景"},
        {"a returning player with ads off", true, false, true, "onInitAdsSucceed", "load next scene!"},
        {"the splash fails", true, true, true, "onSplashLoadedFailed", "开屏加载失败"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Instance().Reset(&clock);
        // Drops the handlers of the previous case's manager, which went with the engine reset, so
        // Invoke reaches only the new one.
        events.clear();
        // The key has to be deleted for a new player, because the preferences survive the engine
        // reset and the case before may have set it.
        c.returning ? PlayerPrefs::SetString(StoredKeys::CurrentPlayer, "new")
                    : PlayerPrefs::DeleteKey(StoredKeys::CurrentPlayer);
        SetAdsSwitch(c.adsOn);
        splash = GameObject::Create("SplashAdManager")->AddComponent<SplashAdManager>();
        splash->nextSceneName = SplashAdManager::kMainSceneName;
        InternetReachability::SetOverride(c.network ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                    : NetworkReachability::NotReachable);
        InitOMAd(false);
        if (c.event) {
            events[c.event].Invoke();
        }
        // No step runs after the event, so the release has to happen during InitOMAd or inside the
        // event handler, not in a later frame.
        EXPECT_TRUE(MainSceneReleased());
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "Ads.LoadSplash(false)"), 0)
            << "no splash on the way out";
        // Clearing the record keeps the count of splash requests separate for each case.
        calls.clear();
    }
}

TEST_F(SplashAdManagerTest, TheImpressionReleasesTheSceneThreeSecondsLater) {
    PlayerPrefs::SetString(StoredKeys::CurrentPlayer, "new");
    SetAdsSwitch(true);
    StartSplash(false);
    events["onInitAdsSucceed"].Invoke();
    events["onSplashImpression"].Invoke();
    // At 60 steps a second, 170 steps are about 2.83 s, just short of the delay; the next 15 bring
    // it to about 3.08 s.
    Step(170);
    EXPECT_FALSE(MainSceneReleased());
    Step(15);
    EXPECT_TRUE(MainSceneReleased());
    Step(2);
    EXPECT_EQ(mainSceneBuilds, 1);
}

TEST_F(SplashAdManagerTest, TrackersByChannelAndTheChannelWithoutAttribution) {
    // Names match exactly, case included: "Vivo" finds its own tracker, while "vivo", an unlisted
    // name and an empty one all fall back to Huawei's.
    const std::pair<std::string, std::string> cases[] = {{"Vivo", "tvivoaa"},
                                                         {"Huawei", "thuawei"},
                                                         {"vivo", "thuawei"},
                                                         {"Samsung", "thuawei"},
                                                         {"", "thuawei"}};
    for (const auto& [name, tracker] : cases) {
        channel = name;
        EXPECT_EQ(splash->getChannelTrack(), tracker) << name;
    }
    // On this channel the Adjust start drops out of the sequence, while the other two SDKs still
    // start in the same order.
    channel = "cn_voduzidovared_1";
    StartSplash(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"Track.Init(fennick)", "Ads.Init"}));
}

TEST_F(SplashAdManagerTest, WithoutASceneNameNothingIsLoaded) {
    splash->nextSceneName.clear();
    splash->InitOMAd(true);
    // The name is checked before anything else begins, so neither an SDK start nor a background
    // load follows.
    EXPECT_TRUE(log.Contains(LogType::Error, "请设置下一个要显示的场景名称"));
    EXPECT_FALSE(splash->async);
    EXPECT_TRUE(calls.empty());
}
