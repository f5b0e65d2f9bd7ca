/*
 * Gives a player without a stored group one, and keeps it in PlayerPrefs for later runs. Awake
 * builds the address, Start either accepts the stored group or starts the request, and ReadJson
 * turns whichever document was obtained into percentages, a draw and a saved group. Each outcome
 * of the request ends in ReadJson, so a failed download still leads to a group.
 */
#include "data/ABTestConfig.h"

#include "analytics/TGAEvent.h"
#include "data/RemoteDocument.h"
#include "data/StoredKeys.h"
#include "data/XMLRoot.h"
#include "platform/core/Debug.h"
#include "platform/net/WebRequest.h"
#include "platform/storage/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include <array>
#include <memory>
#include <random>
#include <utility>

namespace {

using Json = nlohmann::json;

constexpr const char* kNotSet = "notSet";
constexpr const char* kGuideField = "ab_0427_guide";

int DrawZeroTo99() {
    // The engine is seeded once, on the first draw; both bounds are inclusive, giving 100 possible
    // values.
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, 99)(engine);
}

} // namespace

std::string ABTestConfig::GetPlayerABState() {
    return PlayerPrefs::GetString(StoredKeys::PlayerABState, "");
}

bool ABTestConfig::IsStepTutorialGroup(const std::string& group) {
    return group == "B" || group == "C";
}

// Only two percentages are needed, since "C" takes what is left. With 20 and 50, draws 0 to 20
// give "A", 21 to 70 give "B" and 71 to 99 give "C".
std::string ABTestConfig::GroupForDraw(int r, int percentA, int percentB) {
    if (r <= percentA) {
        return "A";
    }
    if (r > percentA + percentB) {
        return "C";
    }
    return "B";
}

void ABTestConfig::Awake() {
    // A duplicate instance stops here and leaves its url empty.
    if (!KeepFirstInstance()) {
        return;
    }
    const std::string& host = XMLRoot::serverHost();
    url = host.empty() ? std::string() : host + kRemotePath;
}

void ABTestConfig::Start() {
    // The fallback text tells a missing key from a stored group.
    if (PlayerPrefs::GetString(StoredKeys::PlayerABState, kNotSet) == kNotSet) {
        StartCoroutine(RequestConfigData());
    } else {
        ABTestDownloadOver = true;
    }
}

Routine ABTestConfig::RequestConfigData() {
    std::shared_ptr<WebRequest> request = RemoteDocument::Request(url);
    co_await request->SendWebRequest();
    if (request->result() != WebRequestResult::Success) {
        Debug::LogError("Http Error <=== Or ===>  Network Error");
        ReadJson(RemoteDocument::BuiltIn(kBuiltInName));
        co_return;
    }
    const std::string& text = request->text();
    if (text.empty()) {
        // With exceptions turned off, parse returns a discarded value for bad text, and
        // is_object() is false for it, so broken JSON and other JSON types share the next branch.
        ReadJson(RemoteDocument::BuiltIn(kBuiltInName));
    } else if (!Json::parse(text, nullptr, false).is_object()) {
        Debug::LogWarning("ABTestConfig: the remote answer is not a JSON object; reading the built-in copy");
        ReadJson(RemoteDocument::BuiltIn(kBuiltInName));
    } else {
        ReadJson(text);
    }
}

void ABTestConfig::ReadJson(const std::string& data) {
    Json document = Json::parse(data, nullptr, false);
    Debug::Log("ReadJson data  ==>    " + data);
    const Json* guide = nullptr;
    if (document.is_object()) {
        auto it = document.find(kGuideField);
        // Points into document, so it is valid only while document lives.
        guide = it != document.end() && it->is_object() ? &*it : nullptr;
    }
    if (!guide) {
        // Without the percentages the player still gets a group: the default split.
        Debug::LogWarning(std::string("ABTestConfig: the A/B document has no object \"") + kGuideField +
                          "\"; drawing with the default percentages");
    } else {
        // The fields are assigned one by one, so a throw keeps those already read. If a is 30 and
        // b fails, the draw uses 30 and the default 100.
        try {
            percent_A = RemoteDocument::IntegerField(*guide, "ab_0427_guide_a");
            percent_B = RemoteDocument::IntegerField(*guide, "ab_0427_guide_b");
            percent_C = RemoteDocument::IntegerField(*guide, "ab_0427_guide_c");
        } catch (const std::exception& e) {
            Debug::Log(std::string("get value error:  ") + e.what());
        }
    }
    SetPlayerABTest();
    // Set last, so whoever sees the flag finds the group already stored.
    ABTestDownloadOver = true;
}

void ABTestConfig::SetPlayerABTest() {
    SetPlayerABTest(DrawZeroTo99());
}

// With the draw passed in, the result depends only on the draw and the current percentages.
void ABTestConfig::SetPlayerABTest(int draw) {
    PlayerPrefs::SetString(StoredKeys::PlayerABState, GroupForDraw(draw, percent_A, percent_B));
    PlayerPrefs::Save();
    TGAEvent::TrackUserUpdateProperty(kGuideField, PlayerPrefs::GetString(StoredKeys::PlayerABState, "B"));
}
