/*
 * Looks the logger up again at every call, so an analytics module registered later is still picked
 * up.
 */
#include "analytics/AdjustEventLog.h"

#include "analytics/AnalyticsModuleContract.h"
#include "platform/core/MethodRegistry.h"

void AdjustEventLog::LogAdjustEvent(const std::string& eventToken) {
    using namespace AnalyticsModuleContract;
    if (auto log = MethodRegistry::Find<LogAdjustEventFn>(AnalyticsContract::kClassName, kLogAdjustEvent)) {
        log(eventToken);
    }
}
