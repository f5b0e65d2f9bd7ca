// The remote settings and the A/B test: fetched from a loopback server, cached, read from
// the built-in copies, the channel's review version, and the draw of the tutorial group.
#include "CatalogueFixture.h"
#include "ads/AdsContract.h"
#include "data/ABTestConfig.h"
#include "data/AndroidConfig.h"
#include "platform/core/Ref.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The value 30 for inter_cd_time appears in no cached or remote document that the fallback test
// uses, so reading 30 there means the built-in copy was the source.
const char* kBuiltInSettings = R"({"inter_cd_time": 30, "first_into_interstitial": false,
  "first_into_splash": false, "first_initial_end_count": 1,
  "AD_HW_V": "", "AD_Vivo_V": "", "AD_3839_V": "", "AD_XM_V": ""})";
const char* kBuiltInABTest = R"({"ab_0427_guide": {"ab_0427_guide_a": 0, "ab_0427_guide_b": 100,
  "ab_0427_guide_c": 0}})";

} // namespace

// Stands in for the platform's channel and version lookups and for the ads preparation by
// registering its own methods. Reading the settings ends in a call to that preparation, so its
// counter doubles as the signal that a load has finished.
class RemoteSettingsTest : public CatalogueFixture {
  protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        WriteResource("Android_Config_CN.txt", kBuiltInSettings);
        WriteResource("Guide_ABTest.txt", kBuiltInABTest);
        using namespace AdsContract;
        // The methods read the fixture's fields when they are called, so a test can change channel
        // or version between two reads without registering again.
        MethodRegistry::Register<GetChannelNameFn>(kCommonUtilsClass, kGetChannelName,
                                                   [this](const std::string&) { return channel; });
        MethodRegistry::Register<GetTextFn>(kCommonUtilsClass, kGetVerName, [this] { return version; });
        MethodRegistry::Register<CommandFn>(kAdsManagerClass, kInitAdPre, [this] { ++initAdPreCalls; });
    }

    void TearDown() override {
        // The registered methods hold a pointer to this fixture, so they are removed before it
        // goes away.
        MethodRegistry::Unregister(AdsContract::kCommonUtilsClass);
        MethodRegistry::Unregister(AdsContract::kAdsManagerClass);
        CatalogueFixture::TearDown();
    }

    void WriteResource(const std::string& name, const std::string& text) {
        ASSERT_TRUE(FileUtil::CreateDirectories(resources()));
        ASSERT_TRUE(FileUtil::WriteAllTextAtomic(resources() / name, text));
    }

    // The settings read at a launch against `server` (none: no address).
    AndroidConfig* LoadSettings(LoopbackServer* server = nullptr) {
        // The host is shared by all loaders and has to be set before the component runs its first
        // frame, which may already start the request.
        XMLRoot::SetServerHost(server ? server->Url("") : "");
        auto* config = GameObject::Create("AndroidConfig")->AddComponent<AndroidConfig>();
        int before = initAdPreCalls;
        // The counter carries on through several loads in one test, so an increase marks the end
        // of a load, not a fixed value.
        EXPECT_TRUE(StepUntil([this] { Step(); }, [&] { return initAdPreCalls > before; }));
        return config;
    }

    ABTestConfig* LoadABTest(LoopbackServer* server = nullptr) {
        XMLRoot::SetServerHost(server ? server->Url("") : "");
        auto* config = GameObject::Create("ABTestConfig")->AddComponent<ABTestConfig>();
        // The flag is also set when the request fails or is not needed, so the wait ends in those
        // cases too.
        EXPECT_TRUE(StepUntil([this] { Step(); }, [&] { return config->ABTestDownloadOver; }));
        return config;
    }

    std::string channel = "Huawei";
    std::string version = "1.0.0";
    int initAdPreCalls = 0;
};

TEST_F(RemoteSettingsTest, TheReviewVersionOfTheFourChannelsSwitchesAdsOff) {
    struct Case {
        std::string channel;
        std::string version;
        std::string document;
        bool shouldShowADS;
    };
    const std::string reviewing = R"({"AD_HW_V": "2.0", "AD_Vivo_V": "1.0.3", "AD_3839_V": "3.1",
                                      "AD_XM_V": "1.0.3"})";
    // Ads go off only when the channel has a key of its own and the version equals that key's
    // text. Vivo with 1.0.3 matches AD_Vivo_V, 1.0.4 does not. Channel names are case-sensitive,
    // so "vivo" matches nothing, and Oppo has no key here.
    const Case cases[] = {
        {"Vivo", "1.0.3", reviewing, false},
        {"Vivo", "1.0.4", reviewing, true},
        {"Xiaomi", "1.0.3", reviewing, false},
        {"Huawei", "2.0", reviewing, false},
        {"cn_3839", "3.1", reviewing, false},
        {"vivo", "1.0.3", reviewing, true},
        {"Oppo", "1.0.3", reviewing, true},
        {"", "", reviewing, true},
        // Without its review key the channel's version under review is taken as none.
        {"Vivo", "1.0.3", R"({"inter_cd_time": 30})", true},
    };
    auto* config = GameObject::Create("AndroidConfig")->AddComponent<AndroidConfig>();
    for (const Case& c : cases) {
        channel = c.channel;
        version = c.version;
        // One component reads every document in turn, so the flag must be worked out afresh each
        // time: the second case has to turn it back on after the first turned it off.
        config->ReadJson(c.document);
        EXPECT_EQ(config->shouldShowADS, c.shouldShowADS)
            << c.channel << " " << c.version << " " << c.document;
    }
    EXPECT_TRUE(log.Contains(LogType::Warning, "no text AD_Vivo_V for the channel Vivo"));
    EXPECT_EQ(AndroidConfig::ShouldShowADS(), true);
}

// The splash manager starts its ads from the settings just read, before the ads module
// prepares its own.
TEST_F(RemoteSettingsTest, ReadSettingsAreHandedOnBeforeTheAdsArePrepared) {
    auto* config = GameObject::Create("AndroidConfig")->AddComponent<AndroidConfig>();
    std::vector<std::string> seen;
    config->onSettingsRead = [&](bool firstIntoSplash) {
        // Writes down how many preparations had run when the callback was called. With none
        // before, the two reads give "first after 0 preparations" and "later after 1
        // preparations"; a callback made too late would show counts one higher.
        seen.push_back(std::string(firstIntoSplash ? "first" : "later") + " after " +
                       std::to_string(initAdPreCalls) + " preparations");
    };
    int before = initAdPreCalls;
    auto settings = [](bool firstIntoSplash) {
        return std::string(
                   R"({"inter_cd_time": 30, "first_into_interstitial": false, "first_into_splash": )") +
               (firstIntoSplash ? "true" : "false") + R"(, "first_initial_end_count": 1})";
    };
    config->ReadJson(settings(true));
    config->ReadJson(settings(false));
    EXPECT_EQ(seen,
              (std::vector<std::string>{"first after " + std::to_string(before) + " preparations",
                                        "later after " + std::to_string(before + 1) + " preparations"}));
}

TEST_F(RemoteSettingsTest, AValueOfTheWrongTypeKeepsItAndTheRestAtTheirDefaults) {
    auto* config = GameObject::Create("AndroidConfig")->AddComponent<AndroidConfig>();
    // The values are read in order and reading stops at the first one that does not fit. The text
    // "45" still passes as a number and the next value is taken, but the text "true" is no
    // boolean, so first_initial_end_count keeps its default 1 and the 3 is never read.
    config->ReadJson(R"({"inter_cd_time": "45", "first_into_interstitial": true, "first_into_splash": "true",
                         "first_initial_end_count": 3})");
    EXPECT_EQ(config->inter_cd_time, 45) << "digits count as an integer";
    EXPECT_TRUE(config->first_into_interstitial);
    EXPECT_FALSE(config->first_into_splash);
    EXPECT_EQ(config->first_initial_end_count, 1);
    EXPECT_TRUE(log.Contains(LogType::Log, "get value error:  first_into_splash is not a boolean"));
    EXPECT_TRUE(log.Contains(LogType::Log, "ReadJson data  ==>    {\"inter_cd_time\""));
    EXPECT_TRUE(log.Contains(LogType::Log, "ReadJson is ok"));
    // The preparation is called even though the read stopped halfway.
    EXPECT_EQ(initAdPreCalls, 1) << "each read reopens the interstitial gate";
}

TEST_F(RemoteSettingsTest, AGoodAnswerIsCachedAndABadOneFallsBackToTheCacheOrTheBuiltInCopy) {
    struct Case {
        const char* what;
        int status;
        std::string body;
        std::optional<std::string> cacheBefore;
        int interCdTime;
        bool cachedAfter; // the answer replaced the cache
    };
    const std::string good = R"({"inter_cd_time": 12, "first_into_splash": true})";
    const std::string cached = R"({"inter_cd_time": 20})";
    // Three different numbers tell the sources apart: 12 is the answer, 20 the cache and 30 the
    // built-in copy. An answer counts only with status 200 and a body that is a settings object.
    // The 500 rows therefore carry a good body that must be ignored, and {"code": 404} is refused
    // although it is valid JSON.
    const Case cases[] = {
        {"a good answer", 200, good, cached, 12, true},
        {"a server error, with a cache", 500, good, cached, 20, false},
        {"a server error, no cache", 500, good, std::nullopt, 30, false},
        {"not JSON", 200, "<html>portal</html>", cached, 20, false},
        {"JSON of another shape", 200, R"(["inter_cd_time"])", std::nullopt, 30, false},
        {"an error told in JSON", 200, R"({"code": 404})", cached, 20, false},
        {"an empty answer", 200, "", std::nullopt, 30, false},
        {"a damaged cache", 500, good, "{broken", 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An earlier row may have left a cache, and a good answer writes one, so each row starts
        // without it.
        std::filesystem::remove(AndroidConfig::CachePath());
        if (c.cacheBefore) {
            ASSERT_TRUE(FileUtil::CreateDirectories(dataFolder()));
            ASSERT_TRUE(FileUtil::WriteAllTextAtomic(AndroidConfig::CachePath(), *c.cacheBefore));
        }
        // A new server for each row starts its hit count at zero, so exactly one request per load
        // can be checked.
        LoopbackServer server;
        server.Answer(AndroidConfig::kRemotePath, c.status, c.body);
        ASSERT_TRUE(server.Start());
        // Removes the previous row's component; with it still alive, the new one would be the
        // duplicate and be switched off.
        Engine::Instance().Reset(&clock);
        AndroidConfig* config = LoadSettings(&server);
        EXPECT_EQ(config->inter_cd_time, c.interCdTime);
        EXPECT_EQ(server.hits, 1) << "the settings are fetched at every launch";
        // The cache keeps the body exactly as received, so comparing the texts is enough. In the
        // empty-answer row no file may appear, since an empty file would equal the empty body.
        EXPECT_EQ(FileUtil::ReadAllText(AndroidConfig::CachePath()) == c.body, c.cachedAfter);
    }
    EXPECT_TRUE(log.Contains(LogType::Warning, "the remote answer is not the settings (not JSON)"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "the cached settings are damaged"));
}

TEST_F(RemoteSettingsTest, WithoutAServerTheBuiltInCopyIsReadAndTheFirstInstanceStays) {
    AndroidConfig* config = LoadSettings();
    EXPECT_TRUE(log.Contains(LogType::Error, "url get error :  url is null or empty!"));
    EXPECT_TRUE(config->shouldShowADS);
    EXPECT_EQ(config->inter_cd_time, 30);

    // Held by a Ref because the object is destroyed in the next frame; the Ref then reads as
    // empty, where a plain pointer would dangle.
    Ref<AndroidConfig> second = GameObject::Create("AndroidConfig")->AddComponent<AndroidConfig>();
    EXPECT_FALSE(second->enabled()) << "the duplicate is switched off at once";
    Step();
    EXPECT_EQ(AndroidConfig::Instance(), config);
    EXPECT_FALSE(second) << "and destroyed at the end of the frame";
}

TEST_F(RemoteSettingsTest, TheDrawGivesAOnePercentMoreThanItsShare) {
    struct Case {
        int percentA, percentB, draw;
        const char* group;
    };
    // Both limits are inclusive and draws start at 0. With 30/40, A takes 0 to 30, which is 31
    // draws, B takes 31 to 70, which is 40, and C the remaining 29. With 0/100, A still gets draw
    // 0.
    const Case cases[] = {
        {30, 40, 0, "A"},  {30, 40, 30, "A"}, {30, 40, 31, "B"}, {30, 40, 70, "B"}, {30, 40, 71, "C"},
        {30, 40, 99, "C"}, {0, 100, 0, "A"},  {0, 100, 1, "B"},  {0, 100, 99, "B"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ABTestConfig::GroupForDraw(c.draw, c.percentA, c.percentB), c.group)
            << c.percentA << "/" << c.percentB << " draw " << c.draw;
    }
}

TEST_F(RemoteSettingsTest, TheGroupIsDrawnOnceFromTheServersPercentagesAndReported) {
    LoopbackServer server;
    server.Answer(
        ABTestConfig::kRemotePath, 200,
        R"({"ab_0427_guide": {"ab_0427_guide_a": "0", "ab_0427_guide_b": 0, "ab_0427_guide_c": 100}})");
    ASSERT_TRUE(server.Start());
    ABTestConfig* config = LoadABTest(&server);
    EXPECT_EQ(config->percent_C, 100);
    std::string group = ABTestConfig::GetPlayerABState();
    // With shares 0/0/100, draw 0 still falls to A and every higher draw to C. B would need a draw
    // above 0 and at most 0, so it cannot come up.
    EXPECT_TRUE(group == "A" || group == "C") << group;
    // back() on an empty list is undefined, so the test stops here if nothing was reported.
    ASSERT_FALSE(analytics.calls.empty());
    EXPECT_EQ(analytics.calls.back().json, "{\"ab_0427_guide\":\"" + group + "\"}");

    // The next launch has its group: no request, and the loading screen need not wait.
    Relaunch();
    // The settings were reopened by the relaunch, so the group is there only if it had been
    // written to storage.
    EXPECT_EQ(ABTestConfig::GetPlayerABState(), group) << "stored and saved at once";
    auto* again = GameObject::Create("ABTestConfig")->AddComponent<ABTestConfig>();
    Step();
    EXPECT_TRUE(again->ABTestDownloadOver);
    // Still the one request from the first launch, although the same server is running and its
    // address is still set.
    EXPECT_EQ(server.hits, 1);
}

TEST_F(RemoteSettingsTest, AFailedOrIncompleteABDocumentStillGivesTheDefaultSplit) {
    struct Case {
        const char* what;
        int status;
        std::string body;
        const char* logged;
    };
    const Case cases[] = {
        {"a server error", 500, "", "Http Error <=== Or ===>  Network Error"},
        {"not JSON", 200, "oops", "the remote answer is not a JSON object"},
        {"no ab_0427_guide", 200, R"({"other": 1})", "has no object \"ab_0427_guide\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A stored group would make the loader skip the request, so the group drawn in the row
        // before is removed.
        PlayerPrefs::DeleteKey(StoredKeys::PlayerABState);
        LoopbackServer server;
        server.Answer(ABTestConfig::kRemotePath, c.status, c.body);
        ASSERT_TRUE(server.Start());
        // Clears the component of the row before, so that each load starts with a new one.
        Engine::Instance().Reset(&clock);
        ABTestConfig* config = LoadABTest(&server);
        // All three failures leave the default split with B at 100. A group is still drawn from
        // it, so the player is never left without one.
        EXPECT_EQ(config->percent_B, 100);
        EXPECT_FALSE(ABTestConfig::GetPlayerABState().empty());
        // The log collects over all rows, which works because each row looks for a different
        // message.
        EXPECT_TRUE(log.Contains(c.logged));
    }
}
