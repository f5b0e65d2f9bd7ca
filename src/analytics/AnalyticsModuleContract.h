// The analytics module's by-name entries beyond TGAEvent's (see AnalyticsContract.h):
// what the ad module and start-up call, so that they work with or without the module.
// RegisterAnalyticsModule() registers them; callers look them up and skip when missing.
#pragma once

#include "analytics/AnalyticsContract.h"

#include <cstdint>
#include <string>

namespace AnalyticsModuleContract {

// Static methods of VNSDK.Analytics (AnalyticsContract::kClassName).
inline const std::string kLogAdjustEvent = "LogAdjustEvent";
using LogAdjustEventFn = void(const std::string& eventToken);
inline const std::string kInitShuShuSDK = "InitShuShuSDK";
using InitShuShuSDKFn = void(const std::string& appId);

// TrackBridge.TrackAnalytics.
inline const std::string kTrackAnalyticsClass = "TrackBridge.TrackAnalytics";
inline const std::string kInitTrackAnalytics = "InitTrackAnalytics";
using InitTrackAnalyticsFn = void(const std::string& appName, const std::string& appId,
                                  const std::string& url);

// The Adjust component's start, run on Adjust::instance (nothing when there is none).
inline const std::string kAdjustClass = "Adjust";
inline const std::string kInitAdjustWithDeepConversion = "InitAdjustWithDeepConversion";
using InitAdjustFn = void(const std::string& appToken, int64_t secretID, int64_t s1, int64_t s2, int64_t s3,
                          int64_t s4, bool productionModel, const std::string& overwriteTracker);

} // namespace AnalyticsModuleContract
