/*
 * Forwards launch, page, click, show and task events, user properties and show counters to a
 * second SDK object, separate from the one VNSDK::Analytics uses. Most event methods take an
 * optional TrackArgs set, which ArgsText turns into JSON text; the calls then go by method name
 * through Send. Only the SDK object and the activity are kept here, each in its own cache, so no
 * counts or open pages are tracked on this side.
 */
#include "analytics/module/TrackAnalytics.h"

#include "platform/android/AndroidCached.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidPlayer.h"

namespace TrackBridge {

namespace {
// AnalyitcsInstance and currentlyActivity: taken when TrackAnalytics is first used.
const AndroidJavaObject& AnalyitcsInstance() {
    static AndroidCached<AndroidJavaObject> instance([] {
        return AndroidJavaClass(TrackAnalytics::kClassName).CallStatic<AndroidJavaObject>("instance");
    });
    return instance.Get();
}

const AndroidJavaObject& CurrentlyActivity() {
    static AndroidCached<AndroidJavaObject> activity([] { return AndroidPlayer::CurrentActivity(); });
    return activity.Get();
}

// Serves calls whose result is not needed; the names have to match the SDK object's methods
// exactly.
template <class... A> void Send(const std::string& method, A&&... args) {
    AnalyitcsInstance().Call(method, std::forward<A>(args)...);
}
} // namespace

// A null set and an empty one both give an empty string, not null or {} as PropertySet::ToJson
// does. Strings in the set have to be valid UTF-8, because dump() with its default settings throws
// on bad bytes where PropertySet replaces them.
std::string TrackAnalytics::ArgsText(const TrackArgs* args) {
    if (!args || args->empty()) {
        return {};
    }
    return nlohmann::json(*args).dump();
}

void TrackAnalytics::InitTrackAnalytics(const std::string& appName, const std::string& appId,
                                        const std::string& url) {
    // Leaves before the activity is asked for its context when there is no SDK object to
    // initialise.
    if (!AnalyitcsInstance()) {
        return;
    }
    AndroidJavaObject context =
        CurrentlyActivity().Call<AndroidJavaObject>(AndroidPlayer::kApplicationContextMethod);
    Send("initThinkingData", context, appName, appId, url);
}

void TrackAnalytics::LogLaunchWithType(const std::string& type, const std::string& reason,
                                       const TrackArgs* args) {
    Send("logLaunchEventWithType", type, reason, ArgsText(args));
}

// Nothing here pairs a begin with its end, so callers have to send both with the same page name.
void TrackAnalytics::LogPageViewBeginEventWithPage(const std::string& page, const TrackArgs* args) {
    Send("logPageViewBeginEventWithPage", page, ArgsText(args));
}

void TrackAnalytics::LogPageViewEndEventWithPage(const std::string& page, const TrackArgs* args) {
    Send("logPageViewEndEventWithPage", page, ArgsText(args));
}

void TrackAnalytics::LogClickEventWithPage(const std::string& page, const std::string& container,
                                           const std::string& action, const TrackArgs* args) {
    Send("logClickEventWithPage", page, container, action, ArgsText(args));
}

void TrackAnalytics::LogShowEventWithPage(const std::string& page, const std::string& container,
                                          const std::string& action, const TrackArgs* args) {
    Send("logShowEventWithPage", page, container, action, ArgsText(args));
}

void TrackAnalytics::LogTaskEventWithPageNew(const std::string& page, const std::string& container,
                                             const std::string& action, bool status, const TrackArgs* args) {
    // The names cross over: this method calls the SDK's "logTaskEventWithPage", while
    // LogTaskEventWithPage below calls "logTaskEventWithPageAds".
    Send("logTaskEventWithPage", page, container, action, status, ArgsText(args));
}

// Here args is ready-made text and goes out unchanged, so the caller does the JSON encoding;
// Adjust passes the result of PropertySet::ToJson, such as {"tech":"1"}.
void TrackAnalytics::LogTaskEventWithPage(const std::string& page, const std::string& container,
                                          const std::string& action, bool status, const std::string& args) {
    Send("logTaskEventWithPageAds", page, container, action, status, args);
}

// userProperty is JSON text rather than a property name: Adjust sends {"attribution_id":"..."}
// with once set to false.
void TrackAnalytics::SetUserProperty(const std::string& userProperty, bool once) {
    Send("setUserProperty", userProperty, once);
}

void TrackAnalytics::AddUserProperty(const std::string& userProperty) {
    Send("addUserProperty", userProperty);
}

void TrackAnalytics::UpdateUserProperty() {
    Send("updateUserProperty");
}

void TrackAnalytics::ResetSession() {
    Send("resetSession");
}

void TrackAnalytics::IncreaseRewardShowCount() {
    // The counter methods differ in their first letter: the interstitial one starts with a small
    // "i", the other four with a capital. Java method names are case-sensitive, so making them
    // uniform here would break the calls.
    Send("IncreaseRewardShowCount");
}

void TrackAnalytics::IncreaseInterstitialShowCount() {
    Send("increaseInterstitialShowCount");
}

void TrackAnalytics::IncreaseNativeShowCount() {
    Send("IncreaseNativeShowCount");
}

void TrackAnalytics::IncreaseBannerShowCount() {
    Send("IncreaseBannerShowCount");
}

void TrackAnalytics::IncreaseSplashShowCount() {
    Send("IncreaseSplashShowCount");
}

void TrackAnalytics::UpdateTrackerNetwork(const std::string& network, const std::string& campaign,
                                          const std::string& adGroup, const std::string& creative) {
    // Empty strings are passed on as they are; the Adjust callback sends "" for each field its
    // answer lacks.
    Send("updateTrackerNetwork", network, campaign, adGroup, creative);
}

} // namespace TrackBridge
