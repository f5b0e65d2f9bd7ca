// Forwards analytics calls to the SDK's analytics object (com.vornic.analytics.Analytics):
// ThinkingData events and user properties, Adjust events and network, ReYun. Property sets
// travel as compact JSON object text (null for a missing set). When the SDK object is
// missing every operation does nothing (getThinkDataDistinctId answers "").
#pragma once

#include "analytics/PropertySet.h"

#include <string>

namespace VNSDK {

class Analytics {
  public:
    static constexpr const char* kClassName = "com.vornic.analytics.Analytics";

    static void InitShuShuSDK(const std::string& appId);
    static void SetThinkTrackEvent(const std::string& eventName, const PropertySet* dict);
    static void SetThinkTimeTrackEvent(const std::string& timeEventName);
    static std::string getThinkDataDistinctId();
    static void SetThinkVistorID(const std::string& vistorName);
    static void SetThinkLoginID(const std::string& loginID);
    static void SetThinkLogout();
    static void SetThinkSuperProperties(const PropertySet* dict);
    static void UnsetThinkProperties(const std::string& propertiesName);
    static void SetThinkUser(const PropertySet* dict);
    static void SetThinkUserOnce(const PropertySet* dict);
    static void SetThinkUserAdd(const PropertySet* dict);
    static void DeleteThinkUser();

    static void LogAdjustEvent(const std::string& eventToken);
    static void LogAdjustRevenueEvent(const std::string& eventToken, double prices,
                                      const std::string& currency);
    static void SaveAttribution(const std::string& att);
    static void UploadAdjustUserDataToServer(const std::string& gameObjectName,
                                             const std::string& gameObjectFuncName);

    static void InitReYunSDK(const std::string& appKey, const std::string& channelId);
    static void LogReYunEvent(const std::string& eventToken);
    static void LogReYunRevenueEvent(const std::string& transitionID, double prices,
                                     const std::string& currency, const std::string& payType);
    static void LogReYunRegisterEvent(const std::string& account);
    // Firebase is not part of this build.
    static void LogFirebaseEvent(const std::string& eventName, const PropertySet* dict);
};

} // namespace VNSDK
