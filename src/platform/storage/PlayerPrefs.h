// The device's stored settings: string, int and float values by key, backed by one SQLite
// file. Reads come from memory; changes stay in memory until Save() writes them all in one
// transaction, so a crash loses only unsaved changes. Main thread only; one store per process.
#pragma once

#include "platform/storage/PrefEntry.h"

#include <optional>
#include <string>
#include <vector>

class PlayerPrefs {
  public:
    // Loads every setting from the database at path (created if missing). An unreadable
    // file is moved aside and a fresh store started (see PrefsDatabase). Closes (and so
    // saves) a store that is already open. Changes made before Open are discarded: until
    // Open, and when it returns false, the store lives in memory only.
    static bool Open(const std::string& path);
    // Saves and closes the database; the store is then empty and in memory only.
    static void Close();
    static bool IsOpen();

    // A key holds one type at a time: setting it with another type replaces the value,
    // and a Get of another type than the stored one gives the default.
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    // Adds one to a counter (absent, or of another type: 0) and returns it; a counter at
    // the largest int stays there.
    static int IncrementInt(const std::string& key);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes every change since the last save (sets and deletes) in one transaction.
    // False when nothing could be written: no database is open, or writing failed (an
    // error line says why; the changes stay pending for the next save).
    static bool Save();

    // Every setting, sorted by key.
    static std::vector<PrefEntry> All();

    // Keeps a value that cannot be used where it is, before anything overwrites it: stores
    // text under the first of "<key>.unreadable", "<key>.unreadable-2", ... that is free,
    // and saves at once. The key it went to; nullopt when one of them already holds text.
    // Open keeps every row that does not fit its type aside this way.
    static std::optional<std::string> KeepAside(const std::string& key, const std::string& text);
};
