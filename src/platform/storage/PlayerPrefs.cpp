/*
 * Keeps all settings in one in-memory map that the getters read and the setters change. Setters
 * and deletes also note the keys they touch, and Save hands the map, those keys and the delete-all
 * flag to the database, dropping the notes only once the write has succeeded. Open closes the
 * previous store, fills the map from the file, then stores rows it could not read under other
 * keys. The state behind TheStore() is shared without a lock.
 */
#include "platform/storage/PlayerPrefs.h"

#include "platform/core/Debug.h"
#include "platform/storage/PrefsDatabase.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <memory>
#include <unordered_set>

namespace {
struct Store {
    PrefMap values;
    std::unordered_set<std::string> changedKeys; // set or deleted since the last save
    // Stands for every row in the file, including ones memory does not know. Keys set after a
    // DeleteAll gather in changedKeys beside it, so one Save carries both.
    bool deleteAllPending = false;
    std::unique_ptr<PrefsDatabase> database;

    // Leaves the database attached, so DeleteAll can use it on an open store.
    void Forget() {
        values.clear();
        changedKeys.clear();
        deleteAllPending = false;
    }
};

Store& TheStore() {
    static Store store;
    return store;
}

void Set(const std::string& key, PrefValue value) {
    Store& store = TheStore();
    auto found = store.values.find(key);
    // Variant equality compares the type first, so int 1 over float 1.0 still counts as a change.
    // An equal value marks nothing, and Save then has no write to do.
    if (found != store.values.end() && found->second == value) {
        return;
    }
    store.values.insert_or_assign(key, std::move(value));
    store.changedKeys.insert(key);
}

// The pointer leads into the map and lasts only until that entry changes; the getters copy from it
// at once. It is null for an absent key and for another type.
template <typename T> const T* Find(const std::string& key) {
    const PrefMap& values = TheStore().values;
    auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

std::string ValueText(const PrefValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    if (const auto* number = std::get_if<int32_t>(&value)) {
        return std::to_string(*number);
    }
    char buffer[32];
    // The shortest form of any float fits in 32 characters. to_chars adds no terminating zero,
    // hence the explicit end pointer.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::get<float>(value));
    return std::string(buffer, result.ptr);
}
} // namespace

bool PlayerPrefs::Open(const std::string& path) {
    Close();
    Store& store = TheStore();
    store.database = PrefsDatabase::Open(path, store.values);
    if (!store.database) {
        return false;
    }
    // Must follow the load, because KeepAside looks in the map for names already taken. A row kept
    // aside in an earlier run gives nullopt, so it is not announced again.
    for (const auto& [key, text] : store.database->UnreadableRows()) {
        if (std::optional<std::string> aside = KeepAside(key, text)) {
            Debug::LogWarning("PlayerPrefs: kept the unreadable value of \"" + key + "\" aside as \"" +
                              *aside + "\"");
        }
    }
    return true;
}

void PlayerPrefs::Close() {
    Store& store = TheStore();
    if (store.database) {
        // Needs the database still attached, so it comes before the reset.
        Save();
        store.database.reset();
    }
    store.Forget();
}

bool PlayerPrefs::IsOpen() {
    return TheStore().database != nullptr;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const auto* value = Find<std::string>(key);
    return value ? *value : defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Set(key, int32_t{value});
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    const auto* value = Find<int32_t>(key);
    return value ? *value : defaultValue;
}

int PlayerPrefs::IncrementInt(const std::string& key) {
    int value = GetInt(key, 0);
    // Tested before adding, since signed overflow is undefined. An absent key goes from 0 to 1.
    if (value < std::numeric_limits<int>::max()) {
        SetInt(key, ++value);
    }
    return value;
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Set(key, value);
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    const auto* value = Find<float>(key);
    return value ? *value : defaultValue;
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return TheStore().values.contains(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Store& store = TheStore();
    store.values.erase(key);
    // Marked even when absent in memory: the file may hold a row that was ignored at load.
    store.changedKeys.insert(key);
}

void PlayerPrefs::DeleteAll() {
    Store& store = TheStore();
    // Comes before the flag is raised because Forget lowers it. Unsaved sets are dropped too.
    store.Forget();
    store.deleteAllPending = true;
}

bool PlayerPrefs::Save() {
    Store& store = TheStore();
    if (!store.database) {
        return false;
    }
    if (store.changedKeys.empty() && !store.deleteAllPending) {
        return true;
    }
    if (!store.database->Write(store.deleteAllPending, store.changedKeys, store.values)) {
        return false;
    }
    // Reached only after a successful write; a failure keeps both for the next Save.
    store.changedKeys.clear();
    store.deleteAllPending = false;
    return true;
}

std::vector<PrefEntry> PlayerPrefs::All() {
    std::vector<PrefEntry> entries;
    entries.reserve(TheStore().values.size());
    for (const auto& [key, value] : TheStore().values) {
        entries.push_back({key, PrefTypeName(value), ValueText(value)});
    }
    std::sort(entries.begin(), entries.end(),
              [](const PrefEntry& a, const PrefEntry& b) { return a.key < b.key; });
    return entries;
}

std::optional<std::string> PlayerPrefs::KeepAside(const std::string& key, const std::string& text) {
    std::string aside = key + ".unreadable";
    // n is the suffix of the next candidate: if "a.unreadable" holds other text, "a.unreadable-2"
    // is tried, then "a.unreadable-3".
    for (int n = 2; HasKey(aside); ++n) {
        if (GetString(aside) == text) {
            return std::nullopt;
        }
        aside = key + ".unreadable-" + std::to_string(n);
    }
    SetString(aside, text);
    Save();
    return aside;
}
