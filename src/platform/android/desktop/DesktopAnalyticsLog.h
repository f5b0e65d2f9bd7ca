// The stand-in's analytics: every call of the SDK's analytics, attribution and tracking
// classes is appended to <data folder>/analytics.jsonl, one JSON object a line:
//   {"class":"com.vornic.analytics.Analytics","method":"logThinkingDataEvent","args":["first_open","null"]}
// Arguments stay exactly as the game passed them (property JSON text as a string; an
// Android object as {"object":"<class name>"}). Nothing is sent anywhere.
#pragma once

#include "platform/android/AndroidValue.h"

#include <string>

struct DesktopSdkSettings;

class DesktopAnalyticsLog {
  public:
    static constexpr const char* kFileName = "analytics.jsonl";

    explicit DesktopAnalyticsLog(const DesktopSdkSettings& settings) : settings_(settings) {}

    // Registers com.vornic.analytics.Analytics, .AdjustAdImpressionData and
    // .thinking.ThinkingManager.
    void RegisterClasses();

    static std::string LinePath();
    static void Append(const std::string& className, const std::string& method, const AndroidArgs& args);

  private:
    void RegisterAnalytics();
    void RegisterThinkingManager();
    void RegisterImpressionData();

    const DesktopSdkSettings& settings_;
};
