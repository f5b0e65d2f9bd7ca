/*
 * Turns a catalogue document into the ordered picture entries and passes control to GameRoot.
 * LoadBaseConfig picks the source, and the cached, remote and built-in texts all end in
 * BuildCatalogue, which applies the group percentages, releases updates by login day, draws the
 * player's group and appends that group's list. Cached and remote texts pass extra checks first,
 * and a rejected one leads to the built-in copy. The steps share the two entry dictionaries, the
 * static percentages in PlayerInfo and the stored settings, so their order matters.
 */
#include "data/XMLRoot.h"

#include "analytics/PropertySet.h"
#include "analytics/TGAEvent.h"
#include "data/GameRoot.h"
#include "data/InterfaceLanguage.h"
#include "data/PlayerInfo.h"
#include "data/StoredKeys.h"
#include "data/Utils.h"
#include "data/levelXML.h"
#include "platform/core/Debug.h"
#include "platform/files/FileUtil.h"
#include "platform/files/Paths.h"
#include "platform/net/WebRequest.h"
#include "platform/storage/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <random>

namespace {

constexpr const char* kFailed = "failed";
constexpr const char* kGroupNames[] = {"GroupA", "GroupB", "GroupC", "GroupD"};

// The result refers either into document or to the static empty object, so it must not outlive
// document.
const nlohmann::json& ObjectOr(const nlohmann::json& document, const char* key) {
    static const nlohmann::json empty = nlohmann::json::object();
    auto found = document.find(key);
    if (found == document.end() || !found->is_object()) {
        Debug::LogWarning(std::string("XMLRoot: the catalogue has no \"") + key +
                          "\" object; reading it as empty");
        return empty;
    }
    return *found;
}

// A percentage as the document may give it: a JSON integer or digits in a string.
std::optional<int32_t> ParsePercent(const nlohmann::json& value) {
    // dump() turns the number 25 into "25", so numbers and strings share one parser. It must
    // consume the whole text: "25%", 25.5 and null all give nullopt.
    std::string text = value.is_string() ? value.get<std::string>() : value.dump();
    // For a text of blanks only, both searches return npos: the first erase then clears the text,
    // the second starts at npos + 1 = 0, and the empty check below rejects it.
    text.erase(0, text.find_first_not_of(" \t"));
    text.erase(text.find_last_not_of(" \t") + 1);
    int32_t percent = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, percent);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return percent;
}

// Returns a reference so that ApplyGroupPolicy can assign through it. Indexes follow kGroupNames,
// and 3 falls to the default.
int32_t& PercentOf(int group) {
    switch (group) {
    case 0:
        return PlayerInfo::groupA_Percent;
    case 1:
        return PlayerInfo::groupB_Percent;
    case 2:
        return PlayerInfo::groupC_Percent;
    default:
        return PlayerInfo::groupD_Percent;
    }
}

// The engine is seeded once per run; both bounds are included, so there are 100 equally likely
// results.
int DrawZeroTo99() {
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, 99)(engine);
}

} // namespace

std::string& XMLRoot::serverHostSetting() {
    static std::string host;
    return host;
}

void XMLRoot::SetServerHost(const std::string& host) {
    std::string value = host;
    while (!value.empty() && value.back() == '/') {
        value.pop_back();
    }
    if (!value.empty() && !value.starts_with("http://") && !value.starts_with("https://")) {
        Debug::LogWarning("XMLRoot: the resource server address must start with http:// or https://, "
                          "ignoring: " +
                          host);
        value.clear();
    }
    serverHostSetting() = value;
}

const std::string& XMLRoot::serverHost() {
    return serverHostSetting();
}

std::string XMLRoot::CachePath() {
    return Paths::persistentDataPath() + "/" + kCacheFileName;
}

std::string XMLRoot::BuiltInUrl() {
    return WebRequest::FileUrl(Paths::streamingAssetsPath() + "/" + kBuiltInFileName);
}

void XMLRoot::InitXml() {
    LoadBaseConfig();
}

void XMLRoot::LoadBaseConfig() {
    // The failure mark is tested before anything else, so once it is set neither the cache nor the
    // network is consulted.
    if (PlayerPrefs::GetString(StoredKeys::RequestNetState, "").find(kFailed) != std::string::npos) {
        LoadResoureFile();
        return;
    }
    net_url = GetiOSUrlWithLanguage();
    StartCoroutine(RequestNetConfig());
}

std::string XMLRoot::GetiOSUrlWithLanguage() const {
    if (InterfaceLanguage::Current() != Lang::zh || serverHost().empty()) {
        return "";
    }
    return serverHost() + kRemotePath;
}

// Tries the cache first and the network only when there is no cache file to read. ReadAnswer also
// hands the catalogue over, so its success leaves nothing more to do than store a fetched text.
Routine XMLRoot::RequestNetConfig() {
    std::string cachePath = CachePath();
    Debug::Log("dataPath : " + cachePath);
    if (std::optional<std::string> cached = FileUtil::ReadAllText(cachePath)) {
        Debug::Log("local net config:  " + *cached);
        if (std::optional<std::string> problem = ReadAnswer(*cached)) {
            // A damaged cache would otherwise be read, and fail, at every launch.
            Debug::LogError("XMLRoot: the cached catalogue is damaged (" + *problem +
                            "); removing it and using the built-in copy");
            // The error_code overload reports a failed removal instead of throwing. The failure
            // mark is not set on this path, so once the file is gone the next launch may ask the
            // server again.
            std::error_code ignored;
            std::filesystem::remove(cachePath, ignored);
            LoadResoureFile();
        }
        co_return;
    }
    std::shared_ptr<WebRequest> request = WebRequest::Get(net_url);
    request->setTimeout(WebRequest::kDefaultTimeoutSeconds);
    co_await request->SendWebRequest();
    if (request->result() != WebRequestResult::Success) {
        FallBackAfterFailedRequest(request->error());
        co_return;
    }
    const std::string& text = request->text();
    if (std::optional<std::string> problem = ReadAnswer(text)) {
        // Not cached: a bad answer (a portal page, a cut-off document) must not stay for good.
        FallBackAfterFailedRequest(*problem);
        co_return;
    }
    FileUtil::WriteAllTextAtomic(cachePath, text);
    Debug::Log("net config:  " + text);
}

// With exceptions switched off, parse returns a discarded value for broken JSON; that is not an
// object, so it is refused here as well.
bool XMLRoot::HoldsTemplateLists(const std::string& text) {
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) {
        return false;
    }
    auto test = document.find("Test");
    return test != document.end() && test->is_object();
}

// The cheap shape check comes first because BuildCatalogue already changes the percentages, both
// dictionaries and the stored draw. HandOver comes last, so a rejected text never reaches GameRoot
// and the built-in copy can still be handed over in its place.
std::optional<std::string> XMLRoot::ReadAnswer(const std::string& text) {
    if (!HoldsTemplateLists(text)) {
        return "it is not a catalogue";
    }
    if (!BuildCatalogue(text)) {
        return "its picture list does not read";
    }
    if (levelXMLDict.empty()) {
        return "it yields no picture: its lists are empty or name only unknown templates";
    }
    HandOver();
    return std::nullopt;
}

// The stored mark makes this lasting: at later launches LoadBaseConfig sees it and goes straight
// to the built-in copy. A time-out, a server error and an unusable answer all count alike.
void XMLRoot::FallBackAfterFailedRequest(const std::string& reason) {
    Debug::LogWarning("XMLRoot: the remote catalogue could not be read (" + reason +
                      "); using the built-in copy from now on");
    LoadResoureFile();
    PlayerPrefs::SetString(StoredKeys::RequestNetState, kFailed);
    PlayerPrefs::Save();
}

void XMLRoot::LoadResoureFile() {
    // Drops entries that a rejected document may have left behind, so they are not seen while the
    // built-in copy loads.
    levelXMLDict = EntryDict{};
    StartCoroutine(HttpOrLocalGet(BuiltInUrl()));
}

// This is the last source: if the request fails, the catalogue stays empty and GameRoot is not
// called. The text goes through ReadGroupNetJson without the extra checks of ReadAnswer, as there
// is nothing further to fall back to.
Routine XMLRoot::HttpOrLocalGet(std::string url) {
    std::shared_ptr<WebRequest> request = WebRequest::Get(url);
    co_await request->SendWebRequest();
    if (request->result() != WebRequestResult::Success) {
        Debug::LogError("Http获取本地参数配表返回失败了：  " + request->error());
        co_return;
    }
    ReadGroupNetJson(request->text());
}

bool XMLRoot::ReadGroupNetJson(const std::string& jsontxt) {
    if (!BuildCatalogue(jsontxt)) {
        return false;
    }
    HandOver();
    return true;
}

// The order is fixed: percentages before the group is chosen, the update list before its release,
// and the released updates before the group's list, which continues at the next free key. With
// four updates released, the group's first picture gets key 4.
bool XMLRoot::BuildCatalogue(const std::string& jsontxt) {
    nlohmann::json document = nlohmann::json::parse(jsontxt, nullptr, false);
    if (!document.is_object()) {
        Debug::LogError("XMLRoot: the catalogue document is not a JSON object");
        return false;
    }
    const nlohmann::json& test = ObjectOr(document, "Test");
    const nlohmann::json& recommend = ObjectOr(document, "Recommend");
    ApplyGroupPolicy(test);
    InitUpdateList(recommend);
    // Cleared here because AddUpdateItems returns on the first login day before its own clearing.
    levelXMLDict = EntryDict{};
    AddUpdateItems();
    Debug::Log("percent :   A:" + std::to_string(PlayerInfo::groupA_Percent) +
               "  B:" + std::to_string(PlayerInfo::groupB_Percent) +
               "  C:" + std::to_string(PlayerInfo::groupC_Percent) +
               "  D:" + std::to_string(PlayerInfo::groupD_Percent));
    std::string group = RandPlayerInfo();
    auto list = test.find(group);
    if (list == test.end()) {
        Debug::LogWarning("XMLRoot: the catalogue has no list for the player's group \"" + group +
                          "\"; the group's pictures are left out");
    }
    // A list that is absent becomes an empty array and still counts as success; one that is
    // present but malformed makes ReadJson fail, and the build with it.
    std::string wrapped = WrapAsDatas(list == test.end() ? nlohmann::json::array() : *list);
    if (!ReadJson(wrapped, levelXMLDict)) {
        Debug::LogError("解析出错:");
        return false;
    }
    return true;
}

void XMLRoot::HandOver() {
    if (GameRoot* root = GameRoot::inst()) {
        root->xmlFinfish();
    } else {
        Debug::LogError("XMLRoot: the catalogue is ready but there is no GameRoot to hand it to");
    }
}

void XMLRoot::ApplyGroupPolicy(const nlohmann::json& test) {
    auto policy = test.find("Policy");
    if (policy == test.end()) {
        return;
    }
    if (!policy->is_array()) {
        Debug::LogWarning("XMLRoot: the catalogue's \"Policy\" is not a list; the group split is unchanged");
        return;
    }
    for (const nlohmann::json& item : *policy) {
        // For an item that is not an object both iterators are its end(), so the test below skips
        // it before anything is dereferenced.
        auto name = item.is_object() ? item.find("name") : item.end();
        auto percent = item.is_object() ? item.find("percent") : item.end();
        if (name == item.end() || !name->is_string() || percent == item.end()) {
            Debug::LogWarning("XMLRoot: a \"Policy\" item without a name or percent is skipped: " +
                              item.dump());
            continue;
        }
        std::optional<int32_t> value = ParsePercent(*percent);
        if (!value) {
            Debug::LogWarning("XMLRoot: the percent of a \"Policy\" item is not an integer, reading 0: " +
                              item.dump());
        }
        const std::string& text = name->get_ref<const std::string&>();
        for (int group = 0; group < 4; ++group) {
            // A name only has to contain the group's name, so "GroupA_new" sets group A. Groups
            // that no item names keep the percentage they had, since the values are static.
            if (text.find(kGroupNames[group]) != std::string::npos) {
                PercentOf(group) = value.value_or(0);
            }
        }
    }
}

void XMLRoot::InitUpdateList(const nlohmann::json& recommend) {
    auto items = recommend.find("Item");
    std::string wrapped = WrapAsDatas(items == recommend.end() ? nlohmann::json::array() : *items);
    // Emptied before reading, so a malformed update list leaves no updates at all; the build then
    // goes on with the group's pictures alone.
    waitUpdateDict = EntryDict{};
    if (!ReadJson(wrapped, waitUpdateDict)) {
        Debug::LogError("更新列表 解析出错!");
        return;
    }
    Debug::Log("waitUpdateDict count:  " + std::to_string(waitUpdateDict.size()));
}

// Releases two updates per login day after the first. With five updates, day 2 has two out, day 3
// four and day 4 all five.
void XMLRoot::AddUpdateItems() {
    int days = Utils::GetLoginTotalDays();
    int updates = static_cast<int>(waitUpdateDict.size());
    if (days == 1) {
        return;
    }
    levelXMLDict.clear();
    int released = 0;
    // True once every update was already out before today. With five updates (5 + 1) / 2 is 3: on
    // day 4, 3 < 3 is false and the mark is 1 for the fifth update; on day 5, 3 < 4 holds and the
    // mark is 0.
    if ((updates + 1) / 2 < days - 1) {
        Debug::Log("current all items has updated!");
        released = updates;
        PlayerPrefs::SetInt(StoredKeys::TodayHasUpdated, 0);
    } else {
        released = std::min(2 * (days - 1), updates);
        PlayerPrefs::SetInt(StoredKeys::TodayHasUpdated, 1);
    }
    int key = 0;
    // Walks backwards so that the newest release comes first: with four released, keys 0 to 3
    // receive updates 3, 2, 1 and 0. at(j) relies on the gapless keys that ReadJson gives out and
    // would throw on a gap.
    for (int j = released - 1; j >= 0; --j) {
        std::shared_ptr<levelXML> entry = waitUpdateDict.at(j);
        entry->id = key;
        levelXMLDict[key] = entry;
        ++key;
    }
    PlayerPrefs::Save();
}

// The draw is stored, not the group, so a document with other percentages can move a player to
// another group.
std::string XMLRoot::RandPlayerInfo() {
    int stored = PlayerPrefs::GetInt(StoredKeys::RandTotal, 0);
    if (stored == 0 || stored < 1 || stored > 100) {
        if (stored != 0) {
            Debug::LogWarning("XMLRoot: the stored \"RandTotal\" " + std::to_string(stored) +
                              " is outside 1 to 100 and names no group; drawing again");
        }
        int draw = DrawZeroTo99();
        PlayerPrefs::SetInt(StoredKeys::RandTotal, draw);
        Debug::Log("RandTotal() : " + std::to_string(draw));
    }
    int64_t r = PlayerPrefs::GetInt(StoredKeys::RandTotal, 1);
    // The sums are made in 64 bits, so large percentages from the document cannot overflow.
    int64_t a = PlayerInfo::groupA_Percent;
    int64_t b = PlayerInfo::groupB_Percent;
    int64_t c = PlayerInfo::groupC_Percent;
    std::string group;
    // The percentages are stacked into ranges, each with its upper end included: with 25, 25 and
    // 25, a draw of 25 is A, 26 is B, 51 is C and 76 is D. Group D takes whatever is left up to
    // 100; its own percentage is not consulted.
    if (0 <= r && r <= a) {
        group = "GroupA";
    } else if (a < r && r <= a + b) {
        group = "GroupB";
    } else if (a + b < r && r <= a + b + c) {
        group = "GroupC";
    } else if (a + b + c < r && r <= 100) {
        group = "GroupD";
    }
    PropertySet properties;
    properties.Set("user_group", group);
    TGAEvent::TrackUserUpdateProperty(properties);
    return group;
}

std::optional<Datas> XMLRoot::ReadJson(const std::string& jsontxt, EntryDict& readList) {
    // The size is the next free key only while the keys run from 0 without gaps, which holds for
    // an empty dictionary and after AddUpdateItems.
    int key = static_cast<int>(readList.size());
    std::string error;
    std::optional<Datas> datas = Datas::FromJsonText(jsontxt, error);
    if (!datas) {
        Debug::LogError("Config 数据错误:" + error);
        return std::nullopt;
    }
    for (const JsonConfigOne& config : datas->data) {
        if (!levelXML::IsSafeTemplateName(config.svgname)) {
            Debug::LogWarning(
                "XMLRoot: left out a catalogue entry whose template name cannot name a record "
                "or a file (empty, \".\", \"..\", or with \"/\", \"\\\", \":\", \"-\" or NUL): \"" +
                config.svgname + "\"");
            continue;
        }
        auto entry = std::make_shared<levelXML>();
        entry->InitJson(config, key);
        // The key advances only for an entry that is kept, so the numbering stays gapless: if the
        // second of three is left out, the others get 0 and 1.
        if (CanBeShown(*entry)) {
            readList[key] = std::move(entry);
            ++key;
        }
    }
    return datas;
}

// Without a GameRoot every entry is refused, which leaves the dictionary being read without
// additions.
bool XMLRoot::CanBeShown(const levelXML& entry) {
    GameRoot* root = GameRoot::inst();
    return root && root->LocalCheck(entry.name);
}

// Gives a bare list the shape ReadJson expects. The replace handler makes dump substitute a
// replacement character for invalid UTF-8, where the default would throw.
std::string XMLRoot::WrapAsDatas(const nlohmann::json& list) {
    return "{\"data\":" + list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "}";
}
