// The SDK's tracking object (com.vornic.analytics.thinking.ThinkingManager): page, click,
// show and task events, user properties, ad show counters and the attribution network.
// Argument lists travel as JSON array text; a null or empty list as "". When the tracking
// object is missing every operation does nothing.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace TrackBridge {

using TrackArgs = std::vector<nlohmann::json>;

class TrackAnalytics {
  public:
    static constexpr const char* kClassName = "com.vornic.analytics.thinking.ThinkingManager";

    static void InitTrackAnalytics(const std::string& appName, const std::string& appId,
                                   const std::string& url);
    static void LogLaunchWithType(const std::string& type, const std::string& reason, const TrackArgs* args);
    static void LogPageViewBeginEventWithPage(const std::string& page, const TrackArgs* args);
    static void LogPageViewEndEventWithPage(const std::string& page, const TrackArgs* args);
    static void LogClickEventWithPage(const std::string& page, const std::string& container,
                                      const std::string& action, const TrackArgs* args);
    static void LogShowEventWithPage(const std::string& page, const std::string& container,
                                     const std::string& action, const TrackArgs* args);
    static void LogTaskEventWithPageNew(const std::string& page, const std::string& container,
                                        const std::string& action, bool status, const TrackArgs* args);
    // args is already JSON object text.
    static void LogTaskEventWithPage(const std::string& page, const std::string& container,
                                     const std::string& action, bool status, const std::string& args);
    // userProperty is JSON object text.
    static void SetUserProperty(const std::string& userProperty, bool once);
    static void AddUserProperty(const std::string& userProperty);
    static void UpdateUserProperty();
    static void ResetSession();
    static void IncreaseRewardShowCount();
    static void IncreaseInterstitialShowCount();
    static void IncreaseNativeShowCount();
    static void IncreaseBannerShowCount();
    static void IncreaseSplashShowCount();
    // The SDK counts no interstitial-page shows.
    static void InterspageShowCount() {}
    static void UpdateTrackerNetwork(const std::string& network, const std::string& campaign,
                                     const std::string& adGroup, const std::string& creative);
    // The device id is not asked of the SDK: always "".
    static std::string GetDeviceId() { return {}; }

    // "" for a null or empty list, else its JSON array text.
    static std::string ArgsText(const TrackArgs* args);
};

} // namespace TrackBridge
