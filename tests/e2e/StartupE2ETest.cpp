// The front door on the real program over a loopback resource server: the first launch
// through consent, splash and loading screen to the menu; the second launch without the
// consent panel and without an A/B request; and servers that refuse, fail or stall.
#include "ProgramFixture.h"
#include "data/ABTestConfig.h"
#include "data/AndroidConfig.h"
#include "platform/render/Color32.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureLoader.h"
#include "unit/net/LoopbackServer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

const char* kSettings = R"({"inter_cd_time": 12, "first_into_interstitial": false, "first_into_splash": false,
  "first_initial_end_count": 1, "AD_HW_V": "", "AD_Vivo_V": "1.0.3", "AD_3839_V": "", "AD_XM_V": ""})";
const char* kABTest =
    R"({"ab_0427_guide": {"ab_0427_guide_a": 0, "ab_0427_guide_b": 0, "ab_0427_guide_c": 100}})";

// The start is dumped (consent panel or not), the player agrees when asked to, and the
// launch runs until the loading screen hands over to the menu.
// A first launch also keeps screenshots of the consent panel and the loading screen.
std::string LaunchScript(bool agree) {
    std::string consent = agree ? "screenshot " + ScreenshotPath("startup_consent.png") +
                                      "\ntap-object ConsentCanvas/Backdrop/RequestPanel/Card/AgreeButton\n"
                                      "await-log ====== Center List Show=======\nframes 30\nscreenshot " +
                                      ScreenshotPath("startup_loading.png") + "\n"
                                : "";
    return "frames 2\ndump-ui WORK/start.json\n" + consent +
           "await-log InitGudie =======> player is\nframes 2\ndump-ui WORK/end.json\n"
           "dump-prefs WORK/prefs.json\ndump-state WORK/state.json\n";
}

// Whether the screenshot's pixel at (x, y) is within 12 of 255 per channel of `hex`.
bool PixelIs(const std::string& file, int x, int y, uint32_t hex) {
    std::shared_ptr<Texture2D> shot = TextureLoader::LoadFile(file);
    if (!shot) {
        return false;
    }
    Color32 pixel = shot->GetPixel32(x, shot->height() - 1 - y);
    auto near = [](int a, uint32_t b) { return std::abs(a - static_cast<int>(b & 0xff)) <= 12; };
    return near(pixel.r, hex >> 16) && near(pixel.g, hex >> 8) && near(pixel.b, hex);
}

} // namespace

class StartupE2ETest : public ProgramFixture {
  protected:
    int Launch(const std::string& script, const std::string& server, const std::string& options = "") {
        return RunProgram(script, "--lang en --server " + server + " " + options);
    }

    std::string Log() { return FileUtil::ReadAllText(dir.str() + "/data/fennick.log").value_or(""); }

    bool Shows(const std::string& dumpName, const std::string& path) {
        for (const Json& entry : Read(dumpName)) {
            if (entry.value("path", "") == path) {
                return true;
            }
        }
        return false;
    }

    std::string Pref(const std::string& key) {
        Json prefs = Read("prefs.json");
        return prefs.contains(key) ? prefs[key]["value"].dump() : "";
    }
};

TEST_F(StartupE2ETest, AFirstLaunchAgreesAndReachesTheMenuTheSecondSkipsConsentAndTheDraw) {
    LoopbackServer server;
    server.Answer(AndroidConfig::kRemotePath, 200, kSettings);
    server.Answer(ABTestConfig::kRemotePath, 200, kABTest);
    ASSERT_TRUE(server.Start());

    ASSERT_EQ(Launch(LaunchScript(true), server.Url("")), 0) << Output();
    EXPECT_TRUE(Shows("start.json", "ConsentCanvas/Backdrop/RequestPanel/Card/AgreeButton"));
    EXPECT_FALSE(Shows("end.json", "StartLoadCanvas")) << "the loading screen is gone";
    // The consent card and its Agree button; the loading screen's bar filling from the left.
    EXPECT_TRUE(PixelIs(ScreenshotPath("startup_consent.png"), 60, 700, 0xfff8f0));
    EXPECT_TRUE(PixelIs(ScreenshotPath("startup_consent.png"), 150, 665, 0xff7a6b));
    EXPECT_TRUE(PixelIs(ScreenshotPath("startup_loading.png"), 110, 768, 0xff7a6b));
    EXPECT_TRUE(PixelIs(ScreenshotPath("startup_loading.png"), 430, 768, 0xf1e4dc));
    EXPECT_EQ(Read("state.json")["menu"]["screen"], "menu");
    EXPECT_EQ(Pref("userpermission"), "1");
#if FENNICK_HAS_ADS
    EXPECT_EQ(Pref("CurrentPlayer"), "\"new\"") << "marked when the ad SDK is ready";
#endif
    EXPECT_EQ(Pref("HasTrackFirstOpen"), "1");
    std::string group = Pref("PlayerABState");
    EXPECT_TRUE(group == "\"A\"" || group == "\"C\"") << group;
    EXPECT_EQ(FileUtil::ReadAllText(dir.str() + "/data/.conf"), kSettings);
#if FENNICK_HAS_ANALYTICS
    std::string events = FileUtil::ReadAllText(dir.str() + "/data/analytics.jsonl").value_or("");
    EXPECT_NE(events.find("\"first_open\""), std::string::npos);
#endif
    EXPECT_EQ(server.hits, 2) << "the settings and the A/B document";

    ASSERT_EQ(Launch(LaunchScript(false), server.Url("")), 0) << Output();
    EXPECT_FALSE(Shows("start.json", "ConsentCanvas/Backdrop/RequestPanel"));
    EXPECT_EQ(Pref("PlayerABState"), group);
    EXPECT_EQ(server.hits, 3) << "the settings again, no A/B request";
#if FENNICK_HAS_ADS
    // (A machine without a network interface starts without a splash.)
    if (Log().find("no network!") == std::string::npos) {
        EXPECT_NE(Log().find("开屏加载成功"), std::string::npos) << "a returning player gets the splash";
    }

    // The Vivo version under review: no splash, no ads for the run.
    std::filesystem::remove(dir.path() / "data" / "fennick.log");
    ASSERT_EQ(Launch(LaunchScript(false), server.Url(""), "--sdk channel=Vivo version=1.0.3"), 0) << Output();
    EXPECT_NE(Log().find("load next scene!"), std::string::npos);
    EXPECT_EQ(Log().find("Load Splash ~"), std::string::npos);
#endif
}

TEST_F(StartupE2ETest, AServerThatRefusesFailsOrStallsStillLeadsToTheMenu) {
    struct Case {
        const char* what;
        int status; // 0: no server at that address; -1: the answer never comes
        const char* logged;
    };
    const Case cases[] = {
        {"refused", 0, "the remote settings could not be fetched"},
        {"server error", 500, "the remote settings could not be fetched"},
        {"stalled", -1, "the remote settings could not be fetched (Request timeout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir.path() / "data");
        LoopbackServer server;
        if (c.status > 0) {
            server.Answer(AndroidConfig::kRemotePath, c.status, "{}");
            server.Answer(ABTestConfig::kRemotePath, c.status, "{}");
        } else if (c.status < 0) {
            server.Stall(AndroidConfig::kRemotePath);
            server.Stall(ABTestConfig::kRemotePath);
        }
        ASSERT_TRUE(server.Start());
        std::string url = server.Url("");
        if (c.status == 0) {
            server.Stop();
        }
        ASSERT_EQ(Launch(LaunchScript(true), url), 0) << Output();
        EXPECT_EQ(Read("state.json")["menu"]["screen"], "menu");
        EXPECT_NE(Pref("PlayerABState"), "") << "the built-in A/B document drew a group";
        std::string log = Log();
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        EXPECT_NE(log.find("Http Error <=== Or ===>  Network Error"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "data" / ".conf"));
    }
}
