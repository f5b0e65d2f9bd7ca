/*
 * Tests how the build settings are read from JSON text and from a file. Parse returns a separate
 * object, while Load and LoadFile work on the shared Current() object, so tests that touch that
 * one put back an empty BuildSettings at the end. Values of the wrong form are left empty and
 * reported in the log by their key, and a clean log is part of the expected result for good input.
 */
#include "analytics/BuildSettings.h"
#include "platform/files/Paths.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {
// Complete and well-formed, so it must parse without a log line; it is also written to disk by the
// file test. The host names end in the reserved .invalid, which never resolves.
const char* kValid = R"({
  "analytics": { "appId": "0123456789abcdef0123456789abcdef", "serverUrl": "https://track.example.invalid" },
  "adjust": {
    "appToken": "abcdef123456",
    "appSecret": { "secretId": 3, "info1": 4294967295, "info2": 1, "info3": 2, "info4": 3 },
    "trackers": { "Huawei": "abc1234", "Vivo": "vvvv777" },
    "events": { "splash": "spl001", "interstitial": "int001", "reward": "rew001" }
  },
  "hosts": { "resources": "https://res.example.invalid", "documents": "https://doc.example.invalid" }
})";
} // namespace

TEST(BuildSettings, ReadsEveryValueByRole) {
    ScopedLogCapture log;
    BuildSettings s = BuildSettings::Parse(kValid);
    EXPECT_EQ(s.analyticsAppId, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(s.analyticsServerUrl, "https://track.example.invalid");
    EXPECT_EQ(s.adjustAppToken, "abcdef123456");
    EXPECT_EQ(s.adjustAppSecret.secretId, 3);
    // The largest unsigned 32-bit value, 2^32 - 1. A signed 32-bit field could not hold it.
    EXPECT_EQ(s.adjustAppSecret.info1, 4294967295);
    EXPECT_EQ(s.adjustAppSecret.info4, 3);
    EXPECT_EQ(s.TrackerFor("Vivo"), "vvvv777");
    EXPECT_EQ(s.TrackerFor("vivo"), std::nullopt) << "channel names match exactly";
    EXPECT_EQ(s.adjustSplashEventToken, "spl001");
    EXPECT_EQ(s.adjustInterstitialEventToken, "int001");
    EXPECT_EQ(s.adjustRewardEventToken, "rew001");
    EXPECT_EQ(s.resourceHost, "https://res.example.invalid");
    EXPECT_EQ(s.documentHost, "https://doc.example.invalid");
    EXPECT_TRUE(log.sink().lines().empty());
}

TEST(BuildSettings, MalformedValuesAreLoggedByKeyOnlyAndLeftEmpty) {
    ScopedLogCapture log;
    // One flaw per value: upper-case hex, a wrong URL scheme, a token that is too short or too
    // long, a number where text belongs, and info1 at 2^32, one past the limit. The hosts section
    // is left out altogether.
    BuildSettings s = BuildSettings::Parse(R"({
      "analytics": { "appId": "0123456789ABCDEF0123456789ABCDEF", "serverUrl": "ftp://x" },
      "adjust": {
        "appToken": "short",
        "appSecret": { "secretId": 77, "info1": 4294967296, "info2": 1, "info3": 2, "info4": 3 },
        "trackers": { "Huawei": "TOOLONGTOKEN", "Vivo": "vvvv777" },
        "events": { "splash": 5 }
      }
    })");
    EXPECT_EQ(s.analyticsAppId, "") << "upper-case hex is not the id's form";
    EXPECT_EQ(s.analyticsServerUrl, "");
    EXPECT_EQ(s.adjustAppToken, "");
    EXPECT_EQ(s.adjustAppSecret.secretId, 0) << "a secret with one bad number is dropped whole";
    EXPECT_EQ(s.TrackerFor("Huawei"), std::nullopt);
    // A bad tracker costs only its own channel; the good one beside it is kept.
    EXPECT_EQ(s.TrackerFor("Vivo"), "vvvv777");
    EXPECT_EQ(s.adjustSplashEventToken, "");
    EXPECT_TRUE(log.Contains(LogType::Error, "BuildSettings: adjust.appSecret.info1 is not a 32-bit number"));
    EXPECT_TRUE(log.Contains(LogType::Error, "BuildSettings: adjust.appToken has the wrong form"));
    EXPECT_TRUE(log.Contains(LogType::Error, "BuildSettings: hosts is missing"));
    // The message may name the key but not repeat the rejected value, so the log is searched for
    // the values themselves.
    for (const auto& line : log.sink().lines()) {
        EXPECT_EQ(line.text.find("4294967296"), std::string::npos) << "secret values never reach the log";
        EXPECT_EQ(line.text.find("short"), std::string::npos);
    }
    // Text that is not JSON at all still yields an object with empty values, not an exception.
    EXPECT_TRUE(BuildSettings::Parse("not json").adjustAppToken.empty());
}

TEST(BuildSettings, TheShippedPlaceholdersAreComplete) {
    ScopedLogCapture log;
    Paths::SetAssetsPath(std::string(FENNICK_SOURCE_DIR) + "/assets");
    ASSERT_TRUE(BuildSettings::Load());
    // The assets path is global, so it is put back as soon as the file is loaded.
    Paths::SetAssetsPath("");
    const BuildSettings& s = BuildSettings::Current();
    EXPECT_TRUE(log.sink().lines().empty());
    EXPECT_EQ(s.analyticsAppId.size(), 32u);
    EXPECT_EQ(s.adjustAppToken.size(), 12u);
    // A channel missing from the shipped file would have no tracker; the failing name is printed
    // with the check.
    for (const char* channel : {"cn_3839", "Huawei", "Oppo", "Vivo", "Meizu", "Taptap", "cn_233", "douyin",
                                "Xiaomi", "kuaishou", "Yingyongbao"}) {
        EXPECT_TRUE(s.TrackerFor(channel).has_value()) << channel;
    }
    BuildSettings::Current() = BuildSettings{};
}

TEST(BuildSettings, AMissingFileKeepsTheCurrentSettings) {
    ScopedLogCapture log;
    TempDir dir;
    // A recognisable value that shows whether a failed load has touched the shared settings.
    BuildSettings::Current().adjustAppToken = "keepkeepkeep";
    EXPECT_FALSE(BuildSettings::LoadFile((dir.path() / "none.json").string()));
    EXPECT_EQ(BuildSettings::Current().adjustAppToken, "keepkeepkeep");
    EXPECT_TRUE(log.Contains(LogType::Error, "BuildSettings: no settings file at"));
    std::ofstream(dir.path() / "b.json") << kValid;
    // A load that succeeds does replace the value kept above.
    EXPECT_TRUE(BuildSettings::LoadFile((dir.path() / "b.json").string()));
    EXPECT_EQ(BuildSettings::Current().adjustAppToken, "abcdef123456");
    BuildSettings::Current() = BuildSettings{};
}
