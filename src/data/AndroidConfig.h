// The remote advertisement settings: the interstitial cool-down, whether a first-time
// player gets a splash advertisement, how many own pictures a player of tutorial group
// "B" or "C" needs before interstitials start, and the master switch of every
// advertisement and reward lock, which is off on a store channel's version under review.
//
// Fetched at every launch when the splash scene starts; the last good answer is cached in
// ".conf" and serves only when the request fails, the built-in "Android_Config_CN" when
// there is no cache. Reading the settings starts the splash sequence. One instance (the
// first) lives for the whole run.
#pragma once

#include "data/VelSingleMono.h"
#include "platform/core/Routine.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

class AndroidConfig : public VelSingleMono<AndroidConfig, SingletonRule::KeepFirst> {
  public:
    static constexpr const char* kRemotePath =
        "/resource/file/fennick-coloring/fennick-config-android-cn.json";
    static constexpr const char* kCacheFileName = ".conf";
    static constexpr const char* kBuiltInName = "Android_Config_CN";
    static constexpr int kDefaultInterCdTime = 30;
    static constexpr int kDefaultFirstInitialEndCount = 1;

    int inter_cd_time = kDefaultInterCdTime;
    bool first_into_splash = false;
    // Run once the settings are read, before the ads module is prepared: the splash
    // scene's builder has the splash manager start its ads here (first_into_splash given).
    std::function<void(bool firstIntoSplash)> onSettingsRead;
    bool first_into_interstitial = false;
    int first_initial_end_count = kDefaultFirstInitialEndCount;
    bool shouldShowADS = false;
    std::string url;

    // The settings in force, for the rules that read them: the instance's values, or the
    // defaults (advertisements off) while there is none.
    static bool ShouldShowADS();
    static int InterCdTime();
    static int FirstInitialEndCount();

    // The install channel's name and the application's version name, from the SDK's device
    // tools; empty without the ad module.
    static std::string ChannelName();
    static std::string VersionName();
    // The review-version key of each store channel that has one ("Vivo" -> "AD_Vivo_V").
    static const std::map<std::string, std::string>& ReviewVersionKeys();

    void Awake() override;
    void Start() override;

    Routine RequestConfigData();
    void ReadJson(const std::string& data);

    static std::string CachePath();

  private:
    // Why an answer cannot stand for the settings (not a JSON object, or an object without
    // any of the settings' fields), or nullopt when it can.
    static std::optional<std::string> WhyNotSettings(const std::string& text);
    // The cache file's text when it holds settings, else the built-in copy's.
    static std::string CachedOrBuiltIn();
};
