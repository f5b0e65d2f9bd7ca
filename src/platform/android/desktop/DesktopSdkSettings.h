// How the desktop stand-in SDK behaves: ad fill and failures, delays, the answers of its
// device tools and the names of the game objects it answers to. Set key by key from
// `fennick --sdk KEY=VALUE`; the defaults are a device on which everything works.
#pragma once

#include <string>

struct DesktopSdkSettings {
    enum class Splash { Show, Fail, None };
    enum class Reward { Ready, None, CloseEarly };

    bool initSucceeds = true;       // init=succeed|fail
    double initSeconds = 0.5;       // init_seconds: delay of the init answer
    Splash splash = Splash::Show;   // splash=show|fail|none (none: requested, never answered)
    double splashLoadSeconds = 0.3; // splash_seconds: delay of the splash load answer
    bool interstitialReady = true;  // interstitial=ready|none
    Reward reward = Reward::Ready;  // reward=ready|none|close-early
    bool bannerReady = true;        // banner=ready|fail
    bool nativeReady = true;        // native=ready|none
    double adSeconds = 3.0;         // ad_seconds: countdown before the close button
    bool saveSucceeds = true;       // save=ok|fail (album and gallery)
    bool shareSucceeds = true;      // share=ok|fail

    std::string channel = "Huawei";                            // channel: getChannelName's answer
    std::string version = "1.0.0";                             // version: getVerName's answer
    std::string versionCode = "1";                             // version_code: GetVersionCode receiver
    std::string buildNumber = "1";                             // build: GetBuildNum receiver
    std::string memory = "4096";                               // memory: GetTotalMemory receiver (MB)
    std::string oaid = "00000000-0000-0000-0000-000000000000"; // oaid: OaidValue receiver
    std::string imei = "000000000000000";                      // imei: GetImei receiver
    std::string country = "CN";                                // country: getRealCountry's answer
    bool gdprStatus = false;                                   // gdpr=true|false: getGDPRStatus's answer
    std::string distinctId = "desktop-player";                 // distinct_id: ThinkingData distinct id
    std::string storeUrl = "https://appgallery.example.invalid/app/fennick"; // store_url
    bool openUrls = false;               // open_urls=on|off: startAppShop opens the browser
    std::string attribution = "Organic"; // attribution=<network>|none: Adjust answer at start

    std::string adsObject = "AdsManager";  // ads_object: receiver of ad messages
    std::string stateObject = "GameState"; // state_object: receiver of device information

    // Sets one key. False, after a warning naming the key, for an unknown key or value;
    // the setting is then unchanged.
    bool Apply(const std::string& key, const std::string& value);
};
