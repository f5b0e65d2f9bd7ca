/*
 * Turns each static method into a call by name on one cached SDK object. Three helpers decide what
 * gets through: Send passes everything on, SendNamed drops calls whose first argument is empty,
 * and SendProperties drops null sets and turns the others into JSON text. The method names are
 * plain strings that have to match the SDK object's own, so a misspelt one is not caught when this
 * code is compiled.
 */
#include "analytics/module/Analytics.h"

#include "platform/android/AndroidCached.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidPlayer.h"
#include "platform/core/Debug.h"

namespace VNSDK {

namespace {
// AnalyitcsInstance: taken when Analytics is first used.
const AndroidJavaObject& AnalyitcsInstance() {
    static AndroidCached<AndroidJavaObject> instance(
        [] { return AndroidJavaClass(Analytics::kClassName).CallStatic<AndroidJavaObject>("instance"); });
    return instance.Get();
}

const AndroidJavaObject& CurrentlyActivity() {
    static AndroidCached<AndroidJavaObject> activity([] { return AndroidPlayer::CurrentActivity(); });
    return activity.Get();
}

// Asked of the activity at each call; only the activity itself is cached.
AndroidJavaObject Context() {
    return CurrentlyActivity().Call<AndroidJavaObject>(AndroidPlayer::kApplicationContextMethod);
}

// Calls the SDK object's method; nothing when the object is missing.
template <class... A> void Send(const std::string& method, A&&... args) {
    AnalyitcsInstance().Call(method, std::forward<A>(args)...);
}

// The same, skipped for an empty name or token.
template <class... A> void SendNamed(const std::string& method, const std::string& name, A&&... args) {
    // Only the first argument is tested; an empty currency, for example, still goes through.
    if (!name.empty()) {
        Send(method, name, std::forward<A>(args)...);
    }
}

void SendProperties(const std::string& method, const PropertySet* dict) {
    // A null set sends nothing, while an empty set is still sent, as {}.
    if (dict) {
        Send(method, dict->ToJson());
    }
}
} // namespace

void Analytics::InitShuShuSDK(const std::string& appId) {
    // Context() is evaluated before Send runs, so this test avoids asking the activity for its
    // context when there is no SDK object to receive it.
    if (AnalyitcsInstance()) {
        Send("initThinkingData", Context(), appId);
    }
}

void Analytics::SetThinkTrackEvent(const std::string& eventName, const PropertySet* dict) {
    // A null set does not stop an event: it goes out with the text null, unlike the user property
    // calls, which are skipped.
    SendNamed("logThinkingDataEvent", eventName, PropertySet::ToJson(dict));
}

void Analytics::SetThinkTimeTrackEvent(const std::string& timeEventName) {
    SendNamed("logThinkingDataTimeEvent", timeEventName);
}

std::string Analytics::getThinkDataDistinctId() {
    // The one call here that returns a value to the caller, so it goes to the object directly
    // instead of through Send.
    return AnalyitcsInstance().Call<std::string>("getThinkingDataDistinctId");
}

void Analytics::SetThinkVistorID(const std::string& vistorName) {
    SendNamed("setThinkingDataVisitorID", vistorName);
}

void Analytics::SetThinkLoginID(const std::string& loginID) {
    SendNamed("setThinkingDataUserID", loginID);
}

void Analytics::SetThinkLogout() {
    Send("setThinkingDataLogout");
}

void Analytics::SetThinkSuperProperties(const PropertySet* dict) {
    SendProperties("setThinkingDataUserSuperProperty", dict);
}

void Analytics::UnsetThinkProperties(const std::string& propertiesName) {
    SendNamed("unSetThinkingDataUserSuperProperty", propertiesName);
}

void Analytics::SetThinkUser(const PropertySet* dict) {
    SendProperties("setThinkingDataUserProperty", dict);
}

void Analytics::SetThinkUserOnce(const PropertySet* dict) {
    SendProperties("setThinkingDataUserOnce", dict);
}

void Analytics::SetThinkUserAdd(const PropertySet* dict) {
    SendProperties("setThinkingDataUserAdd", dict);
}

void Analytics::DeleteThinkUser() {
    Send("deleteThinkingDataUser");
}

void Analytics::LogAdjustEvent(const std::string& eventToken) {
    SendNamed("logAdjustEvent", eventToken);
}

void Analytics::LogAdjustRevenueEvent(const std::string& eventToken, double prices,
                                      const std::string& currency) {
    // An empty token drops the whole revenue report, price and currency included.
    SendNamed("logAdjustRevenueEvent", eventToken, prices, currency);
}

void Analytics::SaveAttribution(const std::string& att) {
    // Uses plain Send, so an empty value is passed on too; the Adjust callback gives "" when its
    // answer has no adid.
    Send("setAdjustNetwork", att);
}

void Analytics::UploadAdjustUserDataToServer(const std::string& gameObjectName,
                                             const std::string& gameObjectFuncName) {
    // Tested first so that the log line below appears only when there is an SDK object to take the
    // upload.
    if (!AnalyitcsInstance()) {
        return;
    }
    Debug::Log("上传Adjust用户信息到服务端:");
    Send("uploadAdjustUserDataToServer", gameObjectName, gameObjectFuncName);
}

void Analytics::InitReYunSDK(const std::string& appKey, const std::string& channelId) {
    if (AnalyitcsInstance()) {
        // Passes the activity itself, where InitShuShuSDK passes the application context.
        Send("initReyun", CurrentlyActivity(), appKey, channelId);
    }
}

void Analytics::LogReYunEvent(const std::string& eventToken) {
    SendNamed("setTrackingEvent", eventToken);
}

void Analytics::LogReYunRevenueEvent(const std::string& transitionID, double prices,
                                     const std::string& currency, const std::string& payType) {
    // The SDK method takes its arguments in another order than this one: payType and currency come
    // before the price. The three strings could be swapped without a compile error.
    Send("logReYunRevenue", transitionID, payType, currency, prices);
}

void Analytics::LogReYunRegisterEvent(const std::string& account) {
    Send("logReYunRegister", account);
}

// Keeps the call available to callers; both arguments are ignored.
void Analytics::LogFirebaseEvent(const std::string& /*eventName*/, const PropertySet* /*dict*/) {}

} // namespace VNSDK
