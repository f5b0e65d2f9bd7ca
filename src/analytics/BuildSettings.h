// The build settings told by role: SDK app ids, the Adjust token, secret and tracker
// tokens, the Adjust event tokens and the server hosts. They live in one settings file
// (the resource "BuildSettings", assets/Resources/BuildSettings.json), read at start; the
// shipped values are placeholders. A value of the wrong form is logged by its key only
// (never by its value: some are secrets) and left empty.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

struct AdjustAppSecret {
    int64_t secretId = 0;
    int64_t info1 = 0;
    int64_t info2 = 0;
    int64_t info3 = 0;
    int64_t info4 = 0;
};

class BuildSettings {
  public:
    static constexpr const char* kResourceName = "BuildSettings";

    // ThinkingData / tracking app id: 32 lower-case hexadecimal characters.
    std::string analyticsAppId;
    std::string analyticsServerUrl;
    // Adjust app token: 12 characters.
    std::string adjustAppToken;
    AdjustAppSecret adjustAppSecret;
    // Adjust tracker token (7 lower-case letters and digits) by install channel name.
    std::map<std::string, std::string> adjustTrackers;
    // Adjust event tokens (6 characters) of splash, interstitial and rewarded shows.
    std::string adjustSplashEventToken;
    std::string adjustInterstitialEventToken;
    std::string adjustRewardEventToken;
    std::string resourceHost;
    std::string documentHost;

    // The tracker of the channel named exactly so, if the settings list one.
    std::optional<std::string> TrackerFor(const std::string& channelName) const;

    // Settings from JSON text; fields that are missing or malformed stay empty (logged).
    static BuildSettings Parse(const std::string& text);
    // Reads the built-in resource (or the file at path) into Current(). False, after an
    // error line, when there is nothing readable; Current() is then unchanged.
    static bool Load();
    static bool LoadFile(const std::string& path);

    static BuildSettings& Current();
};
