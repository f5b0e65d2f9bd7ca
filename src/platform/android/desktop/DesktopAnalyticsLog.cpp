/*
 * Registers Android classes whose methods write their calls to a JSON-lines file instead of
 * reaching an analytics service. Two of them are singletons built from tables of method names and
 * parameter kinds: LoggingObject turns a table into an object, and RegisterSingleton makes it
 * reachable through a static "instance" method. The third has just one static method and needs no
 * object. The handlers all end in Append, which opens the file afresh for each call, so the file
 * is the only thing they share.
 */
#include "platform/android/desktop/DesktopAnalyticsLog.h"

#include "platform/android/AndroidClassDefinition.h"
#include "platform/android/AndroidRuntime.h"
#include "platform/android/desktop/DesktopSdkSettings.h"
#include "platform/core/Debug.h"
#include "platform/files/Paths.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <vector>

namespace {
using K = AndroidKind;

// One row of a method table: the name and the parameter kinds it is registered with. Two classes
// may use the same name with different kinds, as initThinkingData does with two parameters in one
// and four in the other.
struct LoggedMethod {
    const char* name;
    std::vector<AndroidKind> parameters;
};

// Keeps each kind's own JSON type, so a Bool becomes true rather than "true", and text that itself
// holds JSON stays one escaped string instead of being nested.
nlohmann::ordered_json ToJson(const AndroidValue& value) {
    switch (value.kind()) {
    case K::Null:
        return nullptr;
    case K::String:
        return value.AsString();
    case K::Bool:
        return value.AsBool();
    case K::Int:
        return value.AsInt();
    case K::Long:
        return value.AsLong();
    case K::Double:
        return value.AsDouble();
    case K::Object:
        // The double braces matter: nlohmann reads a list whose elements are all pairs starting
        // with a string as an object, so this gives {"object": ...} and not an array.
        return {{"object", value.Describe()}};
    }
    // Reached only by a value outside the enum. With no default case in the switch, compilers can
    // still warn when a new kind is added but not handled here.
    return nullptr;
}

// An object whose methods only append their calls to the log.
std::shared_ptr<AndroidInstance> LoggingObject(const std::string& className,
                                               const std::vector<LoggedMethod>& methods) {
    auto object = std::make_shared<AndroidInstance>(className);
    for (const LoggedMethod& m : methods) {
        // The handler captures its own copies of both names, because it runs long after the loop's
        // reference m and the caller's temporary table are gone.
        std::string method = m.name;
        object->methods().Add(method, m.parameters, [className, method](const AndroidArgs& args) {
            DesktopAnalyticsLog::Append(className, method, args);
            return AndroidValue();
        });
    }
    return object;
}

// The static method's closure holds the shared pointer, which keeps the object alive as long as
// the method exists and makes repeated "instance" calls return the same object.
void RegisterSingleton(const std::string& className, std::shared_ptr<AndroidInstance> object) {
    auto definition = std::make_shared<AndroidClassDefinition>(className);
    definition->AddStaticMethod("instance", {},
                                [object](const AndroidArgs&) { return AndroidValue(object); });
    AndroidRuntime::Register(definition);
}
} // namespace

std::string DesktopAnalyticsLog::LinePath() {
    return (std::filesystem::path(Paths::persistentDataPath()) / kFileName).string();
}

// Writes one record. The args array is created up front, so a call without arguments such as
// resetSession still logs "args":[] and each line has the same three keys, in the same order
// thanks to ordered_json.
void DesktopAnalyticsLog::Append(const std::string& className, const std::string& method,
                                 const AndroidArgs& args) {
    nlohmann::ordered_json line = {
        {"class", className}, {"method", method}, {"args", nlohmann::ordered_json::array()}};
    for (const AndroidValue& arg : args) {
        line["args"].push_back(ToJson(arg));
    }
    // Append mode keeps the lines of earlier calls and runs, and binary mode stops Windows from
    // turning the line end into two characters.
    std::ofstream out(LinePath(), std::ios::app | std::ios::binary);
    // Indent -1 gives compact output, and line breaks inside strings are escaped, so a record
    // stays on one line. The replace handler swaps invalid UTF-8 for the replacement character,
    // where the default handler would throw out of the game's call.
    out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    // Catches a file that could not be opened as well as a failed write. The record is then
    // dropped and the game's call goes on normally.
    if (!out) {
        Debug::LogError("Desktop SDK: cannot append to " + LinePath());
    }
}

void DesktopAnalyticsLog::RegisterClasses() {
    RegisterAnalytics();
    RegisterThinkingManager();
    RegisterImpressionData();
}

// The table holds the methods that return nothing of use to the caller. A method that has to give
// a value back cannot go there, since LoggingObject's handlers return an empty AndroidValue, so it
// is added separately below.
void DesktopAnalyticsLog::RegisterAnalytics() {
    const std::string className = "com.vornic.analytics.Analytics";
    auto object =
        LoggingObject(className, {
                                     {"initThinkingData", {K::Object, K::String}},
                                     {"logThinkingDataEvent", {K::String, K::String}},
                                     {"logThinkingDataTimeEvent", {K::String}},
                                     {"setThinkingDataVisitorID", {K::String}},
                                     {"setThinkingDataUserID", {K::String}},
                                     {"setThinkingDataLogout", {}},
                                     {"setThinkingDataUserSuperProperty", {K::String}},
                                     {"unSetThinkingDataUserSuperProperty", {K::String}},
                                     {"setThinkingDataUserProperty", {K::String}},
                                     {"setThinkingDataUserOnce", {K::String}},
                                     {"setThinkingDataUserAdd", {K::String}},
                                     {"deleteThinkingDataUser", {}},
                                     {"logAdjustEvent", {K::String}},
                                     {"logAdjustRevenueEvent", {K::String, K::Double, K::String}},
                                     {"setAdjustNetwork", {K::String}},
                                     {"uploadAdjustUserDataToServer", {K::String, K::String}},
                                     {"initReyun", {K::Object, K::String, K::String}},
                                     {"setTrackingEvent", {K::String}},
                                     {"logReYunRevenue", {K::String, K::String, K::String, K::Double}},
                                     {"logReYunRegister", {K::String}},
                                 });
    // Logs like the rest, then answers with the id read from the settings at call time. Capturing
    // this ties the handler to the log object, which must outlive the registered class.
    object->methods().Add("getThinkingDataDistinctId", {}, [this, className](const AndroidArgs& args) {
        Append(className, "getThinkingDataDistinctId", args);
        return AndroidValue(settings_.distinctId);
    });
    RegisterSingleton(className, object);
}

// All of these return an empty value. Names are matched to the log by class as well, so the
// initThinkingData here can be told from the one in Analytics by the line's "class" field.
void DesktopAnalyticsLog::RegisterThinkingManager() {
    const std::string className = "com.vornic.analytics.thinking.ThinkingManager";
    RegisterSingleton(
        className,
        LoggingObject(className,
                      {
                          {"initThinkingData", {K::Object, K::String, K::String, K::String}},
                          {"logLaunchEventWithType", {K::String, K::String, K::String}},
                          {"logPageViewBeginEventWithPage", {K::String, K::String}},
                          {"logPageViewEndEventWithPage", {K::String, K::String}},
                          {"logClickEventWithPage", {K::String, K::String, K::String, K::String}},
                          {"logShowEventWithPage", {K::String, K::String, K::String, K::String}},
                          {"logTaskEventWithPage", {K::String, K::String, K::String, K::Bool, K::String}},
                          {"logTaskEventWithPageAds", {K::String, K::String, K::String, K::Bool, K::String}},
                          {"setUserProperty", {K::String, K::Bool}},
                          {"addUserProperty", {K::String}},
                          {"updateUserProperty", {}},
                          {"resetSession", {}},
                          {"IncreaseRewardShowCount", {}},
                          {"increaseInterstitialShowCount", {}},
                          {"IncreaseNativeShowCount", {}},
                          {"IncreaseBannerShowCount", {}},
                          {"IncreaseSplashShowCount", {}},
                          {"updateTrackerNetwork", {K::String, K::String, K::String, K::String}},
                      }));
}

// The method is static, so it goes on the class definition itself and no singleton is made. Append
// is static too, which is why the handler captures the class name but not this.
void DesktopAnalyticsLog::RegisterImpressionData() {
    const std::string className = "com.vornic.analytics.AdjustAdImpressionData";
    auto definition = std::make_shared<AndroidClassDefinition>(className);
    definition->AddStaticMethod("updateAdImpressionData", {}, [className](const AndroidArgs& args) {
        Append(className, "updateAdImpressionData", args);
        return AndroidValue();
    });
    AndroidRuntime::Register(definition);
}
