/*
 * Fills MethodRegistry with the analytics entry points, so that callers such as TGAEvent reach
 * them by class and method key. Lookups made before this registration find nothing.
 */
#include "analytics/module/AnalyticsModule.h"

#include "analytics/AnalyticsContract.h"
#include "analytics/AnalyticsModuleContract.h"
#include "analytics/module/Adjust.h"
#include "analytics/module/Analytics.h"
#include "analytics/module/TrackAnalytics.h"
#include "platform/core/MethodRegistry.h"

using VNSDK::Analytics;

namespace {
// Sig has to be spelled out at each call, because it cannot be deduced from a plain function
// pointer.
template <class Sig> void RegisterAnalytics(const std::string& method, std::function<Sig> fn) {
    MethodRegistry::Register<Sig>(AnalyticsContract::kClassName, method, std::move(fn));
}
} // namespace

void RegisterAnalyticsModule() {
    using namespace AnalyticsContract;
    using namespace AnalyticsModuleContract;
    // These keys and function types are the ones TGAEvent looks up.
    RegisterAnalytics<SetThinkTrackEventFn>(kSetThinkTrackEvent, &Analytics::SetThinkTrackEvent);
    RegisterAnalytics<UserPropertiesFn>(kSetThinkUser, &Analytics::SetThinkUser);
    RegisterAnalytics<UserPropertiesFn>(kSetThinkUserOnce, &Analytics::SetThinkUserOnce);
    RegisterAnalytics<UserPropertiesFn>(kSetThinkUserAdd, &Analytics::SetThinkUserAdd);
    RegisterAnalytics<LogAdjustEventFn>(kLogAdjustEvent, &Analytics::LogAdjustEvent);
    RegisterAnalytics<InitShuShuSDKFn>(kInitShuShuSDK, &Analytics::InitShuShuSDK);
    MethodRegistry::Register<InitTrackAnalyticsFn>(kTrackAnalyticsClass, kInitTrackAnalytics,
                                                   &TrackBridge::TrackAnalytics::InitTrackAnalytics);
    MethodRegistry::Register<InitAdjustFn>(
        kAdjustClass, kInitAdjustWithDeepConversion,
        [](const std::string& appToken, int64_t secretID, int64_t s1, int64_t s2, int64_t s3, int64_t s4,
           bool productionModel, const std::string& overwriteTracker) {
            // The instance is read at each call, not at registration, so the Adjust component may
            // be created later. Until its Awake has run, the call does nothing and the start
            // request is not kept for later.
            if (Adjust* adjust = Adjust::instance.get()) {
                adjust->InitAdjustWithDeepConversion(appToken, secretID, s1, s2, s3, s4, productionModel,
                                                     overwriteTracker);
            }
        });
}
