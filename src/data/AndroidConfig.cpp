/*
 * Fetches the advertisement settings, falls back to the cached or built-in text, and applies them
 * to the instance that the static getters read. Start launches RequestConfigData, which picks one
 * text and passes it to ReadJson whatever the outcome. ReadJson then fills the fields, decides the
 * master switch from channel and version, and only after that notifies the splash callback and
 * prepares the ads module. The getters answer with defaults while no instance exists.
 */
#include "data/AndroidConfig.h"

#include "ads/AdsContract.h"
#include "data/RemoteDocument.h"
#include "data/XMLRoot.h"
#include "platform/core/Debug.h"
#include "platform/core/MethodRegistry.h"
#include "platform/files/FileUtil.h"
#include "platform/files/Paths.h"
#include "platform/net/WebRequest.h"

#include <nlohmann/json.hpp>

#include <array>
#include <memory>

namespace {

using Json = nlohmann::json;

constexpr const char* kChannelKey = "CHANNEL_NAME";
// Finding one of these names is enough for WhyNotSettings to accept an object, whatever the type
// of its value.
constexpr std::array<const char*, 4> kValueFields = {"inter_cd_time", "first_into_interstitial",
                                                     "first_into_splash", "first_initial_end_count"};

// Strict on purpose of type: a missing field, the number 1 or the text "true" all throw, and
// ReadJson catches it.
bool BoolField(const Json& document, const char* field) {
    auto it = document.find(field);
    if (it == document.end()) {
        throw std::runtime_error(std::string(field) + " is missing");
    }
    if (!it->is_boolean()) {
        throw std::runtime_error(std::string(field) + " is not a boolean: " + it->dump());
    }
    return it->get<bool>();
}

std::string CallCommonUtils(const std::string& method) {
    // The channel lookup takes a key argument and so has a signature of its own; the other methods
    // take none. The function type asked of the registry has to match the method.
    if (method == AdsContract::kGetChannelName) {
        auto fn = MethodRegistry::Find<AdsContract::GetChannelNameFn>(AdsContract::kCommonUtilsClass, method);
        return fn ? fn(kChannelKey) : std::string();
    }
    auto fn = MethodRegistry::Find<AdsContract::GetTextFn>(AdsContract::kCommonUtilsClass, method);
    return fn ? fn() : std::string();
}

} // namespace

bool AndroidConfig::ShouldShowADS() {
    AndroidConfig* config = Instance();
    // False without an instance, and also until ReadJson has run, because the field starts as
    // false.
    return config && config->shouldShowADS;
}

int AndroidConfig::InterCdTime() {
    AndroidConfig* config = Instance();
    return config ? config->inter_cd_time : kDefaultInterCdTime;
}

int AndroidConfig::FirstInitialEndCount() {
    AndroidConfig* config = Instance();
    return config ? config->first_initial_end_count : kDefaultFirstInitialEndCount;
}

std::string AndroidConfig::ChannelName() {
    return CallCommonUtils(AdsContract::kGetChannelName);
}

std::string AndroidConfig::VersionName() {
    return CallCommonUtils(AdsContract::kGetVerName);
}

const std::map<std::string, std::string>& AndroidConfig::ReviewVersionKeys() {
    // Built once and kept for the whole run, so iterators from separate calls belong to the same
    // map; ReadJson relies on this when it compares find() with end().
    static const std::map<std::string, std::string> keys = {
        {"Huawei", "AD_HW_V"}, {"Vivo", "AD_Vivo_V"}, {"cn_3839", "AD_3839_V"}, {"Xiaomi", "AD_XM_V"}};
    return keys;
}

std::string AndroidConfig::CachePath() {
    return Paths::persistentDataPath() + "/" + kCacheFileName;
}

void AndroidConfig::Awake() {
    // A duplicate instance leaves before it sets an address.
    if (!KeepFirstInstance()) {
        return;
    }
    const std::string& host = XMLRoot::serverHost();
    url = host.empty() ? std::string() : host + kRemotePath;
}

void AndroidConfig::Start() {
    StartCoroutine(RequestConfigData());
}

Routine AndroidConfig::RequestConfigData() {
    std::shared_ptr<WebRequest> request = RemoteDocument::Request(url);
    co_await request->SendWebRequest();
    std::string text;
    if (request->result() != WebRequestResult::Success) {
        Debug::LogWarning("AndroidConfig: the remote settings could not be fetched (" + request->error() +
                          "); reading the cached or built-in copy");
        // Nothing is written on this path, so the last good cache stays as it was.
        text = CachedOrBuiltIn();
    } else if (std::optional<std::string> why = WhyNotSettings(request->text())) {
        // Not cached: a portal page or an error told in JSON must not replace good settings.
        Debug::LogWarning("AndroidConfig: the remote answer is not the settings (" + *why +
                          "); reading the cached or built-in copy");
        text = CachedOrBuiltIn();
    } else {
        text = request->text();
        // A failed write costs only the cache; the fetched text is still applied below.
        if (!FileUtil::WriteAllTextAtomic(CachePath(), text)) {
            Debug::LogWarning("AndroidConfig: could not cache the settings in " + CachePath());
        }
    }
    ReadJson(text);
}

// The returned words are put into the callers' log lines. An array gives "not a JSON object",
// {"error": 404} gives "none of the settings' fields", and {"inter_cd_time": 60} passes although
// the other fields are absent.
std::optional<std::string> AndroidConfig::WhyNotSettings(const std::string& text) {
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        return text.empty() ? "an empty answer" : "not JSON";
    }
    if (!document.is_object()) {
        return "not a JSON object";
    }
    for (const char* field : kValueFields) {
        if (document.contains(field)) {
            return std::nullopt;
        }
    }
    // A document that carries only a channel's review version also counts as settings.
    for (const auto& [channel, key] : ReviewVersionKeys()) {
        if (document.contains(key)) {
            return std::nullopt;
        }
    }
    return "none of the settings' fields";
}

std::string AndroidConfig::CachedOrBuiltIn() {
    if (std::optional<std::string> cached = FileUtil::ReadAllText(CachePath())) {
        // The file is checked again on reading, since its content may have changed after it was
        // written. A missing file goes to the built-in copy without a warning.
        if (std::optional<std::string> why = WhyNotSettings(*cached)) {
            Debug::LogWarning("AndroidConfig: the cached settings are damaged (" + *why +
                              "); reading the built-in copy");
        } else {
            return *cached;
        }
    }
    return RemoteDocument::BuiltIn(kBuiltInName);
}

// Applies one settings text. The steps after the parse run even for unusable text, so the splash
// callback and the ads preparation are not skipped when the settings are bad.
void AndroidConfig::ReadJson(const std::string& data) {
    Json document = Json::parse(data, nullptr, false);
    Debug::Log("ReadJson data  ==>    " + data);
    if (!document.is_object()) {
        Debug::LogError("AndroidConfig: the settings are not a JSON object; keeping the defaults");
        // An empty object lets the lookups below simply miss, where a discarded value would not be
        // an object to search.
        document = Json::object();
    }
    // Reading stops at the first throw, and the remaining fields keep their earlier values. If
    // first_into_interstitial is missing, inter_cd_time is taken while the other three stay
    // unchanged.
    try {
        inter_cd_time = RemoteDocument::IntegerField(document, "inter_cd_time");
        first_into_interstitial = BoolField(document, "first_into_interstitial");
        first_into_splash = BoolField(document, "first_into_splash");
        first_initial_end_count = RemoteDocument::IntegerField(document, "first_initial_end_count");
    } catch (const std::exception& e) {
        Debug::Log(std::string("get value error:  ") + e.what());
    }

    std::string channel = ChannelName();
    std::string version = VersionName();
    // Advertisements are on unless the channel has a review key and its version matches. Channel
    // names are compared exactly, so one that is not in the map keeps true.
    shouldShowADS = true;
    if (auto key = ReviewVersionKeys().find(channel); key != ReviewVersionKeys().end()) {
        std::string reviewVersion;
        auto field = document.find(key->second);
        if (field != document.end() && field->is_string()) {
            reviewVersion = field->get<std::string>();
        } else {
            // The channel's review version is unknown: treated as none, so the game goes on.
            Debug::LogWarning("AndroidConfig: the settings have no text " + key->second +
                              " for the channel " + channel + "; taking it as empty");
        }
        // A plain text comparison: on "Vivo" with version "1.2.0", an AD_Vivo_V of "1.2.0" turns
        // advertisements off, while "1.2" leaves them on.
        shouldShowADS = version != reviewVersion;
    }

    // Called once the fields and shouldShowADS are settled, so the callback can read them all. An
    // unset std::function would throw if called, hence the test.
    if (onSettingsRead) {
        onSettingsRead(first_into_splash);
    }
    if (auto initAdPre = MethodRegistry::Find<AdsContract::CommandFn>(AdsContract::kAdsManagerClass,
                                                                      AdsContract::kInitAdPre)) {
        initAdPre();
    }
    Debug::Log("ReadJson is ok");
}
