/*
 * Passes each request to a static method of the Java tools class, held in one function-local cache
 * that the operations share. The Java methods differ in their arguments: channel name and toast
 * take the activity, version name takes the application context, and sharing takes the object and
 * function names before the context.
 */
#include "ads/module/CommonUtils.h"

#include "ads/module/AndroidManager.h"
#include "platform/android/AndroidCached.h"
#include "platform/android/AndroidJavaClass.h"

namespace VNSDK {

namespace {
// commonUtils: looked up when first used.
const AndroidJavaClass& Class() {
    static AndroidCached<AndroidJavaClass> commonUtils(
        [] { return AndroidJavaClass(CommonUtils::kClassName); });
    return commonUtils.Get();
}
} // namespace

std::string CommonUtils::GetChannelName(const std::string& channelKey) {
    return Class().CallStatic<std::string>("getChannelName", AndroidManager::GetCurrentlyActivity(),
                                           channelKey);
}

std::string CommonUtils::GetVerName() {
    return Class().CallStatic<std::string>("getVerName", AndroidManager::GetContext());
}

void CommonUtils::ShowToast(const std::string& msg) {
    Class().CallStatic("showToast", AndroidManager::GetCurrentlyActivity(), msg);
}

void CommonUtils::ShareNative(const std::string& gameObjectName, const std::string& gameFuncName,
                              const std::string& path, const std::string& title) {
    // Returning early also avoids asking the activity for its context when the class is missing.
    if (Class().isNull()) {
        return;
    }
    Class().CallStatic("shareNative", gameObjectName, gameFuncName, AndroidManager::GetContext(), path,
                       title);
}

} // namespace VNSDK
