// The by-name contract between TGAEvent, which is always built, and the optional analytics
// module (analytics/module), which registers these static methods of "VNSDK.Analytics" in
// MethodRegistry when it starts. TGAEvent looks each one up at every call and sends nothing
// when it is missing. A property set is passed by pointer; null means the JSON text null.
#pragma once

#include "analytics/PropertySet.h"

#include <string>

namespace AnalyticsContract {

inline const std::string kClassName = "VNSDK.Analytics";

// An event with its properties. The module skips an empty event name.
inline const std::string kSetThinkTrackEvent = "SetThinkTrackEvent";
using SetThinkTrackEventFn = void(const std::string& eventName, const PropertySet* dict);

// User properties: overwrite, set only when not yet set, add numbers. The module skips a
// null set.
inline const std::string kSetThinkUser = "SetThinkUser";
inline const std::string kSetThinkUserOnce = "SetThinkUserOnce";
inline const std::string kSetThinkUserAdd = "SetThinkUserAdd";
using UserPropertiesFn = void(const PropertySet* dict);

} // namespace AnalyticsContract
