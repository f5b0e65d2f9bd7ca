// The game's wrapper of the Adjust attribution client: starts it with the app token,
// secret and channel tracker, and reports what the attribution answer says to analytics
// (task events, user properties, the tracker network) and, for some store networks, turns
// on the SDK's download dialog. Its scene object must be named "Adjust": the client
// addresses its answers to that name. The object survives scene loads.
#pragma once

#include "platform/adjust/AdjustAttribution.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <functional>
#include <string>

class Adjust : public Component {
  public:
    static constexpr const char* kSceneObjectName = "Adjust";

    // The first Adjust component created.
    static inline Ref<Adjust> instance;
    // Seconds since 1970-01-01 00:00 of the device's local time; replaceable for tests.
    static inline std::function<double()> localClock;

    // Local seconds since 1970 when this component was created.
    int64_t initTime = 0;
    // The tracker that replaced the store's own, or empty.
    std::string mOverwriteTracker;

    void Awake() override;

    void InitAdjustWithDeepConversion(const std::string& appToken, int64_t secretID, int64_t s1, int64_t s2,
                                      int64_t s3, int64_t s4, bool productionModel,
                                      const std::string& overwriteTracker);
    // The attribution handler: runs when Adjust reports (or changes) the attribution.
    void AttributionChangedCallback(const AdjustSdk::AdjustAttribution& attribution);

    static double LocalSecondsNow();

  private:
    void ReportUserSource(const std::string& campaign, const std::string& trackerName);
};
