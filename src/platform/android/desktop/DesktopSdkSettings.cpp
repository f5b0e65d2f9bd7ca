/*
 * Turns a KEY=VALUE pair into a change of one field. A table maps each key to a setter built by
 * OneOf, Choice, Seconds or Text, which binds a pointer to the member and the values it accepts.
 * Apply looks up the key and runs the setter; an unknown key and a refused value both end in
 * Reject. A new setting needs a field and a row in the table.
 */
#include "platform/android/desktop/DesktopSdkSettings.h"

#include "platform/core/Debug.h"

#include <charconv>
#include <functional>
#include <map>

namespace {
using S = DesktopSdkSettings;
using Setter = std::function<bool(S&, const std::string&)>;

constexpr double kLongestDelaySeconds = 600.0;

// Returns false so that Apply can warn and fail in one statement.
bool Reject(const std::string& key, const std::string& value) {
    Debug::LogWarning("Desktop SDK: unknown setting " + key + "=" + value);
    return false;
}

// Matches the exact word, case included, and writes the field after the match, so a refused value
// leaves it as it was. Serves bool and both enums.
template <class E> Setter OneOf(E S::*field, std::map<std::string, E> values) {
    return [field, values](S& s, const std::string& v) {
        auto it = values.find(v);
        if (it == values.end()) {
            return false;
        }
        s.*field = it->second;
        return true;
    };
}

Setter Choice(bool S::*field, const char* yes, const char* no) {
    return OneOf<bool>(field, {{yes, true}, {no, false}});
}

// Accepts 0 to 600 seconds, both ends included.
Setter Seconds(double S::*field) {
    return [field](S& s, const std::string& v) {
        double seconds = 0.0;
        auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), seconds);
        // The end check refuses trailing text: "2.5" is taken, but "2.5s" stops at the "s" and is
        // refused. An empty value fails in from_chars itself, and "601" is over the limit.
        if (error != std::errc() || end != v.data() + v.size() || seconds < 0.0 ||
            seconds > kLongestDelaySeconds) {
            return false;
        }
        s.*field = seconds;
        return true;
    };
}

// Takes any text, even an empty one, so these keys never cause a rejection.
Setter Text(std::string S::*field) {
    return [field](S& s, const std::string& v) {
        s.*field = v;
        return true;
    };
}

// Built once, on the first call, and shared by later ones.
const std::map<std::string, Setter>& Setters() {
    static const std::map<std::string, Setter> setters = {
        {"init", Choice(&S::initSucceeds, "succeed", "fail")},
        {"init_seconds", Seconds(&S::initSeconds)},
        {"splash",
         OneOf<S::Splash>(&S::splash,
                          {{"show", S::Splash::Show}, {"fail", S::Splash::Fail}, {"none", S::Splash::None}})},
        {"splash_seconds", Seconds(&S::splashLoadSeconds)},
        {"interstitial", Choice(&S::interstitialReady, "ready", "none")},
        {"reward", OneOf<S::Reward>(&S::reward, {{"ready", S::Reward::Ready},
                                                 {"none", S::Reward::None},
                                                 {"close-early", S::Reward::CloseEarly}})},
        {"banner", Choice(&S::bannerReady, "ready", "fail")},
        {"native", Choice(&S::nativeReady, "ready", "none")},
        {"ad_seconds", Seconds(&S::adSeconds)},
        {"save", Choice(&S::saveSucceeds, "ok", "fail")},
        {"share", Choice(&S::shareSucceeds, "ok", "fail")},
        {"channel", Text(&S::channel)},
        {"version", Text(&S::version)},
        {"version_code", Text(&S::versionCode)},
        {"build", Text(&S::buildNumber)},
        {"memory", Text(&S::memory)},
        {"oaid", Text(&S::oaid)},
        {"imei", Text(&S::imei)},
        {"country", Text(&S::country)},
        {"gdpr", Choice(&S::gdprStatus, "true", "false")},
        {"distinct_id", Text(&S::distinctId)},
        {"store_url", Text(&S::storeUrl)},
        {"open_urls", Choice(&S::openUrls, "on", "off")},
        {"attribution", Text(&S::attribution)},
        {"ads_object", Text(&S::adsObject)},
        {"state_object", Text(&S::stateObject)},
    };
    return setters;
}
} // namespace

bool DesktopSdkSettings::Apply(const std::string& key, const std::string& value) {
    auto it = Setters().find(key);
    // The order matters: the setter may be reached through the iterator just when the key was
    // found.
    if (it == Setters().end() || !it->second(*this, value)) {
        return Reject(key, value);
    }
    return true;
}
