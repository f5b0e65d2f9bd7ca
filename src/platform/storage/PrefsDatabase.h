// The SQLite file behind PlayerPrefs: one table of (key, type, value) rows. It opens the
// file (moving an unreadable one aside), loads every row and writes a batch of changes in
// one transaction. Caching, defaults and type rules are PlayerPrefs' business.
#pragma once

#include "platform/storage/PrefValue.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class PrefsDatabase {
  public:
    // Opens or creates the database at path and fills loaded with its rows. A file that
    // is not a readable settings database (an empty one included) is renamed to
    // "<path>.corrupt-<time>" (never deleted) and a fresh one is started with every row
    // that still reads from it, with an error line. A symbolic link at path is never
    // followed: it is renamed to "<path>.link-<time>" and a fresh store started. nullptr
    // (after an error line) when no usable database can be had at path.
    static std::unique_ptr<PrefsDatabase> Open(const std::filesystem::path& path, PrefMap& loaded);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // One transaction: optionally empty the table, then for every changed key store its
    // value from values, or delete the row when values no longer has the key. On failure
    // nothing is written (rolled back), an error line is logged and false returned.
    bool Write(bool deleteAllFirst, const std::unordered_set<std::string>& changedKeys,
               const PrefMap& values);

    const std::filesystem::path& path() const { return path_; }
    // The rows the last load ignored (a value that does not fit its type): key and value as text.
    const std::vector<std::pair<std::string, std::string>>& UnreadableRows() const { return unreadable_; }

  private:
    PrefsDatabase(std::filesystem::path path, sqlite3* db);

    // Moves what is at path aside and starts a fresh database with what still reads from it.
    static std::unique_ptr<PrefsDatabase> StartAfresh(const std::filesystem::path& path,
                                                      const std::string& failure, PrefMap& loaded);
    // Opens the file, checks it and loads the rows; on failure returns the reason.
    static std::optional<std::string> TryOpen(const std::filesystem::path& path, PrefMap& loaded,
                                              std::unique_ptr<PrefsDatabase>& opened);
    std::optional<std::string> Prepare();
    std::optional<std::string> Load(PrefMap& loaded);
    bool WriteChanges(bool deleteAllFirst, const std::unordered_set<std::string>& changedKeys,
                      const PrefMap& values);
    bool Upsert(const std::string& key, const PrefValue& value);
    bool Remove(const std::string& key);
    bool Exec(const char* sql);
    std::string LastError() const;

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
    std::vector<std::pair<std::string, std::string>> unreadable_;
};
