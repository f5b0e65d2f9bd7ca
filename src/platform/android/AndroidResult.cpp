/*
 * Builds the error line for an answer of the wrong kind, such as "answered int 5, not String"
 * after the call's name.
 */
#include "platform/android/AndroidResult.h"

#include "platform/core/Debug.h"

namespace android_detail {
void LogResultMismatch(const std::string& call, const AndroidValue& value, AndroidKind wanted) {
    Debug::LogError("Android bridge: " + call + " answered " + AndroidKindName(value.kind()) + " " +
                    value.Describe() + ", not " + AndroidKindName(wanted));
}
} // namespace android_detail
