/*
 * Keeps the activity in a function-local static cache, created on the first call, while the
 * application context is asked of that activity again at every call.
 */
#include "ads/module/AndroidManager.h"

#include "platform/android/AndroidCached.h"
#include "platform/android/AndroidPlayer.h"

namespace VNSDK {

namespace {
AndroidCached<AndroidJavaObject>& CurrentlyActivity() {
    static AndroidCached<AndroidJavaObject> activity([] { return AndroidPlayer::CurrentActivity(); });
    return activity;
}
} // namespace

AndroidJavaObject AndroidManager::GetCurrentlyActivity() {
    return CurrentlyActivity().Get();
}

AndroidJavaObject AndroidManager::GetContext() {
    return GetCurrentlyActivity().Call<AndroidJavaObject>(AndroidPlayer::kApplicationContextMethod);
}

} // namespace VNSDK
