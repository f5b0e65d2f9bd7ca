// How the game starts the Adjust client: app token, environment, log level, app secret,
// default tracker, and where attribution answers go (a handler, reached through the scene
// object of that name). The secret is kept for the client only and never logged.
#pragma once

#include "platform/adjust/AdjustAttribution.h"

#include <cstdint>
#include <functional>
#include <string>

namespace AdjustSdk {

enum class AdjustEnvironment { Sandbox, Production };
enum class AdjustLogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

class AdjustConfig {
  public:
    AdjustConfig(std::string appToken, AdjustEnvironment environment)
        : appToken(std::move(appToken)), environment(environment) {}

    void setLogLevel(AdjustLogLevel level) { logLevel = level; }
    void setAppSecret(int64_t id, int64_t i1, int64_t i2, int64_t i3, int64_t i4) {
        secretId = id;
        info1 = i1;
        info2 = i2;
        info3 = i3;
        info4 = i4;
    }
    void setDefaultTracker(std::string tracker) { defaultTracker = std::move(tracker); }
    void setAttributionChangedDelegate(std::function<void(const AdjustAttribution&)> handler,
                                       std::string objectName) {
        attributionChangedDelegate = std::move(handler);
        sceneObjectName = std::move(objectName);
    }

    std::string appToken;
    AdjustEnvironment environment;
    AdjustLogLevel logLevel = AdjustLogLevel::Info;
    int64_t secretId = 0;
    int64_t info1 = 0;
    int64_t info2 = 0;
    int64_t info3 = 0;
    int64_t info4 = 0;
    std::string defaultTracker;
    std::function<void(const AdjustAttribution&)> attributionChangedDelegate;
    std::string sceneObjectName;
};

} // namespace AdjustSdk
