/*
 * Keeps the player's records in memory as playerSaveData and stores them as one JSON array under a
 * single preference key. Awake stamps the first launch; Start counts days from it, loads the list
 * and then calls the loader hook, which must be set by then. Saves and removals change the list in
 * memory first and then write all of it, so the list has to be loaded before either runs, or the
 * stored records are overwritten. The part of a record name before its first hyphen is the
 * template it belongs to.
 */
#include "data/GameRoot.h"

#include "analytics/PropertySet.h"
#include "analytics/TGAEvent.h"
#include "data/LocalClock.h"
#include "data/StoredKeys.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/files/Resources.h"
#include "platform/storage/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <optional>
#include <ranges>
#include <utility>

namespace {

// Awake writes with this pattern and LoginDays reads with it. After a change, times already stored
// would no longer parse and the count would stay at 1.
constexpr const char* kFirstEnterFormat = "yyyy-MM-dd-HH:mm:ss";

// Long enough to recognise a broken value in the log, short enough for one line.
std::string Excerpt(const std::string& text) {
    return text.size() <= 120 ? text : text.substr(0, 120) + "...";
}

// Without a hyphen, find gives npos and substr returns the whole text: "cat-2024" and "cat" both
// give "cat".
std::string TemplateNameOf(const std::string& entry) {
    return entry.substr(0, entry.find('-'));
}

// The record names of a stored list. complete is false when the text is not a JSON array
// or holds items that are not strings (those are left out).
struct RecordList {
    std::vector<std::string> records;
    bool complete = true;
};

RecordList ParseRecordList(const std::string& text) {
    // The false turns exceptions off. Broken text then yields a discarded value, which is no array
    // and leaves by the same exit as valid JSON of another type.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_array()) {
        return {{}, false};
    }
    RecordList list;
    for (const nlohmann::json& item : parsed) {
        if (item.is_string()) {
            list.records.push_back(item.get<std::string>());
        } else {
            list.complete = false;
        }
    }
    return list;
}

// The stored text of a key of any type ("" when absent).
std::string StoredText(const std::string& key) {
    for (const PrefEntry& entry : PlayerPrefs::All()) {
        if (entry.key == key) {
            return entry.value;
        }
    }
    return "";
}

// The next save rewrites "playerData" from what was read, so a value that did not read
// whole is kept aside first (once: the same value is not kept twice).
void KeepUnreadablePlayerData(const std::string& stored, size_t recordsKept) {
    if (std::optional<std::string> aside = PlayerPrefs::KeepAside(StoredKeys::PlayerData, stored)) {
        Debug::LogWarning(
            "GameRoot: the stored \"playerData\" is not a JSON array of record names; kept its " +
            std::to_string(recordsKept) + " record names and the whole value aside as \"" + *aside +
            "\": " + Excerpt(stored));
    }
}

} // namespace

GameRoot::LoaderHooks& GameRoot::loaderHooks() {
    static LoaderHooks hooks;
    return hooks;
}

void GameRoot::SetLoaderHooks(LoaderHooks hooks) {
    loaderHooks() = std::move(hooks);
}

void GameRoot::Awake() {
    // Later launches keep the stored time, because writing it again would restart the day count.
    if (!PlayerPrefs::HasKey(StoredKeys::FirstEnterAppTimer)) {
        std::string now = LocalClock::Format(LocalClock::Now(), kFirstEnterFormat);
        PlayerPrefs::SetString(StoredKeys::FirstEnterAppTimer, now);
        PlayerPrefs::Save();
        PropertySet properties;
        properties.Set("first_open_app", now).Set("user_source", "GP");
        TGAEvent::TrackUserUpdateProperty(properties);
    }
    Application::setTargetFrameRate(60);
    Debug::Log("游戏开始初始化");
}

void GameRoot::Start() {
    PropertySet properties;
    properties.Set("loading_days", LoginDays());
    TGAEvent::TrackUserUpdateProperty(properties);
    // Read before the loaders get this object, so whatever they look up already finds the saved
    // records.
    playerSaveData = initPlayerData();
    if (loaderHooks().startLoaders) {
        loaderHooks().startLoaders(*this);
    } else {
        Debug::LogWarning("GameRoot: no catalogue loader is wired in, the catalogue will not load");
    }
}

// Returns the list without touching playerSaveData; the callers assign it. A key that exists but
// reads as empty text may hold another type, so its raw text is fetched and set aside. If that is
// empty too, the case counts as a first start.
std::vector<std::string> GameRoot::initPlayerData() {
    std::string stored = PlayerPrefs::GetString(StoredKeys::PlayerData, "");
    if (stored.empty() && PlayerPrefs::HasKey(StoredKeys::PlayerData)) {
        stored = StoredText(StoredKeys::PlayerData); // a number where the list belongs
        if (!stored.empty()) {
            KeepUnreadablePlayerData(stored, 0);
            return {};
        }
    }
    if (stored.empty()) {
        Debug::Log("[首次进入游戏，没有用户信息!]");
        PlayerPrefs::SetString(StoredKeys::FirstEnterPic, "True");
        return {};
    }
    // For ["a", 1, "b"] the list is "a" and "b" and complete is false. The original text is set
    // aside here because the next save writes the two names alone.
    RecordList list = ParseRecordList(stored);
    if (!list.complete) {
        KeepUnreadablePlayerData(stored, list.records.size());
    }
    // A member of a local variable is not moved on return by itself; without the move the vector
    // would be copied.
    return std::move(list.records);
}

void GameRoot::RefreshPlayerData() {
    playerSaveData = initPlayerData();
}

// A record that is already listed keeps its place, so saving it again does not make it the newest
// for GetPlayerData.
void GameRoot::savePlayerData(const std::string& levelNameCreatTimeMake) {
    Debug::Log("----  levelNameCreatTimeMake  ----  " + levelNameCreatTimeMake);
    if (!Contains(levelNameCreatTimeMake)) {
        playerSaveData.push_back(levelNameCreatTimeMake);
    }
    StorePlayerData();
    // Reading back makes memory match the stored text, including bytes that StorePlayerData had to
    // replace.
    playerSaveData = initPlayerData();
}

void GameRoot::RemovePlayerData(const std::string& levelNameCreatTimeMake) {
    auto it = std::find(playerSaveData.begin(), playerSaveData.end(), levelNameCreatTimeMake);
    if (it == playerSaveData.end()) {
        Debug::LogError("[当前移除的信息不存在：移除对象：  ]" + levelNameCreatTimeMake);
        return;
    }
    playerSaveData.erase(it);
    StorePlayerData();
}

void GameRoot::StorePlayerData() const {
    nlohmann::json list = playerSaveData;
    // The replace handler swaps invalid UTF-8 for the replacement character. The default handler
    // would throw, and the list would not be stored.
    PlayerPrefs::SetString(StoredKeys::PlayerData,
                           list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    PlayerPrefs::Save();
}

std::string GameRoot::GetPlayerData(const std::string& _fileName) const {
    // Saves append, so the first hit from the end is the newest: with cat-1, dog-1, cat-2, the
    // name "cat" gives "cat-2". Whole template names are compared, so "catfish-1" is no match.
    for (const std::string& record : std::views::reverse(playerSaveData)) {
        if (TemplateNameOf(record) == _fileName) {
            return record;
        }
    }
    return _fileName;
}

bool GameRoot::LocalCheck(const std::string& _fileName) const {
    // The hyphen alone tells a record from a template, so a template name must not contain one.
    if (_fileName.find('-') != std::string::npos) {
        return Contains(_fileName);
    }
    return Resources::ResolvePath("Svg/" + _fileName, Resources::kTextureExtensions).has_value();
}

bool GameRoot::CurrentPicCheck(const std::string& _fileName) const {
    return Contains(_fileName);
}

bool GameRoot::Contains(const std::string& record) const {
    return std::find(playerSaveData.begin(), playerSaveData.end(), record) != playerSaveData.end();
}

int GameRoot::LoginDays() {
    if (!PlayerPrefs::HasKey(StoredKeys::FirstEnterAppTimer)) {
        return 1;
    }
    std::string stored = PlayerPrefs::GetString(StoredKeys::FirstEnterAppTimer, "");
    std::optional<LocalClock::TimePoint> firstLaunch = LocalClock::ParseExact(stored, kFirstEnterFormat);
    if (!firstLaunch) {
        Debug::LogWarning("GameRoot: the stored \"FirstEnterAppTimer\" is not a time of the form " +
                          std::string(kFirstEnterFormat) +
                          ", counting today as the first day: " + Excerpt(stored));
        return 1;
    }
    // The cast counts full 24-hour spans and cuts toward zero. 47 hours after the first launch
    // give 1 and so day 2; a clock 5 hours behind gives 0 and so day 1; one 24 hours behind gives
    // -1.
    auto wholeDays = std::chrono::duration_cast<std::chrono::days>(LocalClock::Now() - *firstLaunch).count();
    if (wholeDays >= 0) {
        return static_cast<int>(wholeDays) + 1;
    }
    Debug::Log("不可往回调时间～");
    return -1;
}

void GameRoot::xmlFinfish() {
    // Calling an empty std::function throws, so this check is what makes the hook optional.
    if (loaderHooks().catalogueReady) {
        loaderHooks().catalogueReady(*this);
    }
}
