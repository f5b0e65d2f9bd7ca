/*
 * Turns a JSON settings text into a BuildSettings value, checking each entry by its form. A bad or
 * missing entry is logged and left empty while the rest is still read. Load and LoadFile differ
 * only in where the text comes from; both go through Install, which replaces the shared value
 * behind Current. Code that reads Current before a successful load sees a default-constructed
 * value.
 */
#include "analytics/BuildSettings.h"

#include "platform/core/Debug.h"
#include "platform/files/FileUtil.h"
#include "platform/files/Resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <functional>
#include <limits>

namespace {
using Json = nlohmann::json;
using Check = std::function<bool(const std::string&)>;

constexpr int64_t kMaxUint32 = std::numeric_limits<uint32_t>::max();

void LogBad(const std::string& key, const std::string& why) {
    Debug::LogError("BuildSettings: " + key + " " + why + "; left empty");
}

bool IsLowerHexOrDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
}
bool IsLowerAlnum(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'z');
}
bool IsAlnum(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// Length is counted in bytes and both tests must hold: with 6 and IsAlnum, "abc123" passes, while
// "abc12" and "abc-12" fail.
Check Exactly(size_t length, bool (*isAllowed)(char)) {
    return [length, isAllowed](const std::string& v) {
        return v.size() == length && std::all_of(v.begin(), v.end(), isAllowed);
    };
}

Check HttpAddress() {
    return [](const std::string& v) { return v.rfind("https://", 0) == 0 || v.rfind("http://", 0) == 0; };
}

// The result points into parent and must not outlive it. A key holding JSON null still gives a
// non-null pointer, so ReadString reports a wrong form and not a missing key.
const Json* Child(const Json& parent, const std::string& key) {
    if (!parent.is_object()) {
        return nullptr;
    }
    auto it = parent.find(key);
    return it == parent.end() ? nullptr : &*it;
}

std::string ReadString(const Json& parent, const std::string& section, const std::string& key,
                       const Check& ok) {
    const std::string name = section + "." + key;
    const Json* value = Child(parent, key);
    if (!value) {
        LogBad(name, "is missing");
        return {};
    }
    if (!value->is_string() || !ok(value->get<std::string>())) {
        LogBad(name, "has the wrong form");
        return {};
    }
    return value->get<std::string>();
}

int64_t ReadSecretNumber(const Json& secret, const std::string& key, bool& valid) {
    const Json* value = Child(secret, key);
    // 4294967295 is accepted and 4294967296 is not; 5.0 is refused because it is stored as a
    // float. An unsigned value too large for int64_t turns negative when converted and so fails
    // the lower bound.
    if (!value || !value->is_number_integer() || value->get<int64_t>() < 0 ||
        value->get<int64_t>() > kMaxUint32) {
        LogBad("adjust.appSecret." + key, "is not a 32-bit number");
        valid = false;
        return 0;
    }
    return value->get<int64_t>();
}

AdjustAppSecret ReadSecret(const Json& adjust) {
    const Json* secret = Child(adjust, "appSecret");
    if (!secret || !secret->is_object()) {
        LogBad("adjust.appSecret", "is missing");
        return {};
    }
    // All five numbers are read even after a bad one, so that each bad one is logged. The secret
    // is then all or nothing: one bad part drops the other four.
    bool valid = true;
    AdjustAppSecret s;
    s.secretId = ReadSecretNumber(*secret, "secretId", valid);
    s.info1 = ReadSecretNumber(*secret, "info1", valid);
    s.info2 = ReadSecretNumber(*secret, "info2", valid);
    s.info3 = ReadSecretNumber(*secret, "info3", valid);
    s.info4 = ReadSecretNumber(*secret, "info4", valid);
    return valid ? s : AdjustAppSecret{};
}

std::map<std::string, std::string> ReadTrackers(const Json& adjust) {
    std::map<std::string, std::string> trackers;
    const Json* table = Child(adjust, "trackers");
    if (!table || !table->is_object()) {
        LogBad("adjust.trackers", "is missing");
        return trackers;
    }
    Check ok = Exactly(7, IsLowerAlnum);
    for (const auto& [channel, token] : table->items()) {
        if (token.is_string() && ok(token.get<std::string>())) {
            trackers[channel] = token.get<std::string>();
        } else {
            // Unlike in the secret, a bad entry costs only itself; the other channels are kept.
            LogBad("adjust.trackers." + channel, "has the wrong form");
        }
    }
    return trackers;
}

// The fallback is static so that the returned reference stays valid. Being an empty object, it
// lets callers go on reading, so a missing section logs itself and then each key looked up in it.
const Json& Section(const Json& root, const std::string& key) {
    static const Json empty = Json::object();
    const Json* section = Child(root, key);
    if (!section || !section->is_object()) {
        LogBad(key, "is missing");
        return empty;
    }
    return *section;
}

bool Install(const std::optional<std::string>& text, const std::string& source) {
    if (!text) {
        Debug::LogError("BuildSettings: no settings file at " + source);
        return false;
    }
    // Text that is not valid JSON still replaces the current settings, with empty ones, and gives
    // true; only an absent text leaves them as they were.
    BuildSettings::Current() = BuildSettings::Parse(*text);
    return true;
}
} // namespace

std::optional<std::string> BuildSettings::TrackerFor(const std::string& channelName) const {
    auto it = adjustTrackers.find(channelName);
    return it == adjustTrackers.end() ? std::nullopt : std::optional<std::string>(it->second);
}

BuildSettings BuildSettings::Parse(const std::string& text) {
    BuildSettings s;
    // The false argument turns off exceptions: broken text gives a discarded value, which the
    // object test below catches.
    Json root = Json::parse(text, nullptr, false);
    if (!root.is_object()) {
        Debug::LogError("BuildSettings: the settings are not a JSON object; every setting left empty");
        return s;
    }
    const Json& analytics = Section(root, "analytics");
    s.analyticsAppId = ReadString(analytics, "analytics", "appId", Exactly(32, IsLowerHexOrDigit));
    s.analyticsServerUrl = ReadString(analytics, "analytics", "serverUrl", HttpAddress());
    const Json& adjust = Section(root, "adjust");
    s.adjustAppToken = ReadString(adjust, "adjust", "appToken", Exactly(12, IsAlnum));
    s.adjustAppSecret = ReadSecret(adjust);
    s.adjustTrackers = ReadTrackers(adjust);
    const Json& events = Section(adjust, "events");
    s.adjustSplashEventToken = ReadString(events, "adjust.events", "splash", Exactly(6, IsAlnum));
    s.adjustInterstitialEventToken = ReadString(events, "adjust.events", "interstitial", Exactly(6, IsAlnum));
    s.adjustRewardEventToken = ReadString(events, "adjust.events", "reward", Exactly(6, IsAlnum));
    const Json& hosts = Section(root, "hosts");
    s.resourceHost = ReadString(hosts, "hosts", "resources", HttpAddress());
    s.documentHost = ReadString(hosts, "hosts", "documents", HttpAddress());
    return s;
}

bool BuildSettings::Load() {
    return Install(Resources::LoadText(kResourceName), kResourceName);
}

bool BuildSettings::LoadFile(const std::string& path) {
    return Install(FileUtil::ReadAllText(path), path);
}

BuildSettings& BuildSettings::Current() {
    // Built on first use. Install assigns into this same object, so references taken earlier see
    // the new settings.
    static BuildSettings current;
    return current;
}
