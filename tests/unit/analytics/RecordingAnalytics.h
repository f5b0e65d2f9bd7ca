// A stand-in for the analytics module in tests: registers "VNSDK.Analytics" and keeps
// every call with the JSON text of its property set, as the module would send it.
#pragma once

#include "analytics/AnalyticsContract.h"
#include "platform/core/MethodRegistry.h"

#include <string>
#include <utility>
#include <vector>

class RecordingAnalytics {
  public:
    struct Call {
        std::string method;
        std::string eventName; // events only
        std::string json;
        bool operator==(const Call&) const = default;
    };

    // Under another class name it shows that callers look for exactly "VNSDK.Analytics".
    explicit RecordingAnalytics(std::string className = AnalyticsContract::kClassName)
        : className_(std::move(className)) {
        using namespace AnalyticsContract;
        MethodRegistry::Register<SetThinkTrackEventFn>(
            className_, kSetThinkTrackEvent, [this](const std::string& eventName, const PropertySet* dict) {
                calls.push_back({kSetThinkTrackEvent, eventName, PropertySet::ToJson(dict)});
            });
        for (const std::string& method : {kSetThinkUser, kSetThinkUserOnce, kSetThinkUserAdd}) {
            MethodRegistry::Register<UserPropertiesFn>(
                className_, method, [this, method](const PropertySet* dict) {
                    calls.push_back({method, "", PropertySet::ToJson(dict)});
                });
        }
    }
    ~RecordingAnalytics() { MethodRegistry::Unregister(className_); }
    RecordingAnalytics(const RecordingAnalytics&) = delete;
    RecordingAnalytics& operator=(const RecordingAnalytics&) = delete;

    std::vector<Call> calls;

  private:
    std::string className_;
};
