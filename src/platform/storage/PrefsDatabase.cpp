/*
 * Keeps settings in an SQLite table and recovers what it can when the file is unusable. Open turns
 * down links and empty files itself and hands the rest to TryOpen, which opens, checks with
 * Prepare and reads with Load. If that fails and something is at the path, StartAfresh salvages
 * rows, renames the old file, opens a new one and writes the rows back. Later changes go through
 * Write, where one transaction wraps the statements Prepare compiled. Failures travel as an
 * optional reason text: nullopt means success.
 */
#include "platform/storage/PrefsDatabase.h"

#include "platform/core/Debug.h"

#include <sqlite3.h>

#include <climits>
#include <ctime>
#include <system_error>

namespace {
// Statements are fixed text; keys and values only ever reach SQLite as bound parameters.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)";
constexpr const char* kSelectAll = "SELECT key, type, value FROM prefs";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";
// Going by rowid walks the table itself rather than the key index, and the bound start lets
// Salvager use one statement both to scan and to probe.
constexpr const char* kSelectFrom =
    "SELECT rowid, key, type, value FROM prefs WHERE rowid >= ?1 ORDER BY rowid";
// The database is never opened through a symbolic link: the store would land wherever it points.
constexpr int kOpenFlags = SQLITE_OPEN_NOFOLLOW;

// SQLite's integrity report spans many lines; one short line is enough for the log.
std::string Summary(std::string report) {
    constexpr size_t kMaxLength = 160;
    for (char& c : report) {
        if (c == '\n') {
            c = ' ';
        }
    }
    if (report.size() > kMaxLength) {
        report = report.substr(0, kMaxLength) + "...";
    }
    return report;
}

// SQLite keeps these beside the database; they belong to it and move with it.
constexpr const char* kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills our own struct; localtime would share a static one between threads.
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, const std::string& suffix) {
    // Appends to the file name as text; the path operator / would add a new component instead.
    return std::filesystem::path(path.string() + suffix);
}

// Whether anything, a dangling link included, is at path.
bool Present(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

bool IsLink(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec));
}

// SQLite takes a zero-byte file for a new, empty database, so one has to be noticed before it is
// opened. False for a link, or when the size cannot be read.
bool IsEmptyFile(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec)) &&
           std::filesystem::file_size(path, ec) == 0 && !ec;
}

// A name beside path that is not taken yet: "<path>.<what>-<time>", then "-2", "-3", ...
std::filesystem::path FreeAsideName(const std::filesystem::path& path, const std::string& what) {
    std::string base = path.string() + "." + what + "-" + Timestamp();
    std::filesystem::path candidate = base;
    // A rename can replace an existing file, so taken names are passed over: two moves within one
    // second give base and then base-2.
    for (int n = 2; Present(candidate); ++n) {
        candidate = base + "-" + std::to_string(n);
    }
    return candidate;
}

// Renames the database (or the link in its place) and its companion files; nullopt when
// the main file could not move. A link is renamed itself; what it points to is not touched.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, const std::string& what) {
    std::filesystem::path aside = FreeAsideName(path, what);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        return std::nullopt;
    }
    // A journal left behind could be taken for that of the next database at path, so the
    // companions follow the main file's new name. Only the main file's rename decides the result.
    for (const char* suffix : kCompanionSuffixes) {
        std::filesystem::path companion = WithSuffix(path, suffix);
        if (Present(companion)) {
            std::filesystem::rename(companion, WithSuffix(aside, suffix), ec);
        }
    }
    return aside;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    // The text is fetched before its length, because fetching may convert the value and the byte
    // count must be that of the converted text. NULL gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    int length = sqlite3_column_bytes(statement, column);
    return text ? std::string(text, static_cast<size_t>(length)) : std::string();
}

// The value of a (key, type, value) row whose key is column keyColumn, or nullopt when its
// type is unknown or its value does not fit the type.
std::optional<PrefValue> ReadValue(sqlite3_stmt* row, int keyColumn = 0) {
    std::string type = ColumnText(row, keyColumn + 1);
    int valueColumn = keyColumn + 2;
    // Asked before the value is read as text, since a conversion would make the reported type
    // meaningless. The value column has no declared type, so a bound value keeps its own storage
    // class.
    int storage = sqlite3_column_type(row, valueColumn);
    if (type == "string" && storage == SQLITE_TEXT) {
        return PrefValue{ColumnText(row, valueColumn)};
    }
    if (type == "int" && storage == SQLITE_INTEGER) {
        sqlite3_int64 number = sqlite3_column_int64(row, valueColumn);
        // An integer beyond 32 bits is refused, not cut down: 2147483648 ends as nullopt.
        if (number >= INT32_MIN && number <= INT32_MAX) {
            return PrefValue{static_cast<int32_t>(number)};
        }
    }
    // A whole number stored as an integer is accepted too: 3 reads as 3.0f.
    if (type == "float" && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
        return PrefValue{static_cast<float>(sqlite3_column_double(row, valueColumn))};
    }
    return std::nullopt;
}

bool BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so text need not outlive the call.
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                             SQLITE_TRANSIENT) == SQLITE_OK;
}

bool BindValue(sqlite3_stmt* statement, int index, const PrefValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return BindText(statement, index, *text);
    }
    if (const auto* number = std::get_if<int32_t>(&value)) {
        return sqlite3_bind_int(statement, index, *number) == SQLITE_OK;
    }
    // Only float is left here, so std::get cannot throw. A finite float widens to double exactly
    // and narrows back to the same value in ReadValue.
    return sqlite3_bind_double(statement, index, std::get<float>(value)) == SQLITE_OK;
}

// Reads every row that still reads from a damaged settings file, in rowid order. A damaged
// page stops a scan; the scan then seeks further and further past the last good row until
// a seek lands beyond the damage, and narrows back to the first place a seek reaches, so
// that only the rows of the damaged pages are lost.
class Salvager {
  public:
    // A failed open or prepare leaves scan_ null, which Rows takes as nothing to read.
    explicit Salvager(const std::filesystem::path& path) {
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY | kOpenFlags, nullptr) == SQLITE_OK) {
            sqlite3_prepare_v2(db_, kSelectFrom, -1, &scan_, nullptr);
        }
    }
    ~Salvager() {
        // The statement goes first, because sqlite3_close refuses while one is open. Both calls
        // accept null.
        sqlite3_finalize(scan_);
        sqlite3_close(db_);
    }
    Salvager(const Salvager&) = delete;
    Salvager& operator=(const Salvager&) = delete;

    PrefMap Rows() {
        PrefMap rows;
        std::optional<sqlite3_int64> from = scan_ ? std::optional<sqlite3_int64>(LLONG_MIN) : std::nullopt;
        // A start that Scan hands back is one where a seek found a row, so the next round moves
        // forward.
        while (from) {
            from = Scan(*from, rows);
        }
        return rows;
    }

  private:
    enum class Seek { Row, End, Damaged };

    // Reads rows from rowid `from` on; where to go on past a damaged page, or nullopt at the end.
    std::optional<sqlite3_int64> Scan(sqlite3_int64 from, PrefMap& rows) {
        sqlite3_bind_int64(scan_, 1, from);
        int rc;
        while ((rc = sqlite3_step(scan_)) == SQLITE_ROW) {
            sqlite3_int64 rowid = sqlite3_column_int64(scan_, 0);
            // A row whose value does not fit its type is left out, but the scan still moves past
            // it.
            if (std::optional<PrefValue> value = ReadValue(scan_, 1)) {
                rows.insert_or_assign(ColumnText(scan_, 1), std::move(*value));
            }
            // rowid + 1 would overflow here, and no row can follow, so the scan counts as
            // finished.
            if (rowid == LLONG_MAX) {
                rc = SQLITE_DONE;
                break;
            }
            from = rowid + 1;
        }
        // A statement takes new parameters only after a reset, and SkipDamage binds this same one.
        sqlite3_reset(scan_);
        return rc == SQLITE_DONE ? std::nullopt : SkipDamage(from);
    }

    // Probes ahead of a start that failed, doubling the jump each time. If seeks to rowids 50 to
    // 60 fail and damaged is 50, the probes are 51, 53, 57 and 65; 65 finds a row, and
    // FirstReachable then narrows between 57 and 65.
    std::optional<sqlite3_int64> SkipDamage(sqlite3_int64 damaged) {
        sqlite3_int64 bad = damaged;
        for (sqlite3_int64 jump = 1;; jump *= 2) {
            // Compared by subtraction so that the sum cannot overflow; a probe past the top
            // becomes LLONG_MAX.
            sqlite3_int64 probe = bad > LLONG_MAX - jump ? LLONG_MAX : bad + jump;
            Seek seek = SeekFrom(probe);
            if (seek == Seek::End) {
                return std::nullopt;
            }
            if (seek == Seek::Row) {
                return FirstReachable(bad, probe);
            }
            if (probe == LLONG_MAX || jump > LLONG_MAX / 2) {
                return std::nullopt;
            }
            bad = probe;
        }
    }

    // The smallest seek start in (bad, good] that does not run into the damage.
    sqlite3_int64 FirstReachable(sqlite3_int64 bad, sqlite3_int64 good) {
        // Bisects while bad is a start that fails and good one that does not. From 57 and 65, with
        // 60 the last failing rowid, it tries 61 (works), 59 and 60 (both fail) and returns 61.
        while (good - bad > 1) {
            sqlite3_int64 middle = bad + (good - bad) / 2;
            (SeekFrom(middle) == Seek::Damaged ? bad : good) = middle;
        }
        return good;
    }

    Seek SeekFrom(sqlite3_int64 from) {
        sqlite3_bind_int64(scan_, 1, from);
        int rc = sqlite3_step(scan_);
        sqlite3_reset(scan_);
        return rc == SQLITE_ROW ? Seek::Row : rc == SQLITE_DONE ? Seek::End : Seek::Damaged;
    }

    sqlite3* db_ = nullptr;
    sqlite3_stmt* scan_ = nullptr;
};

// Runs a prepared statement that returns no rows and makes it ready for the next use.
bool StepOnce(sqlite3_stmt* statement) {
    // The result is taken before the reset. Without the reset the statement could not be bound
    // again.
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}
} // namespace

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const std::filesystem::path& path, PrefMap& loaded) {
    std::error_code ec;
    if (path.has_parent_path()) {
        // An error is not checked here; it shows when SQLite cannot create the file.
        std::filesystem::create_directories(path.parent_path(), ec);
    }
    std::unique_ptr<PrefsDatabase> opened;
    std::optional<std::string> failure;
    // Tested first, so that a link gets its own reason and is not handed to TryOpen.
    if (IsLink(path)) {
        failure = "it is a symbolic link, which is not followed";
    } else if (IsEmptyFile(path)) {
        failure = "the file is empty: 0 bytes";
    } else if (!(failure = TryOpen(path, loaded, opened))) {
        return opened;
    }
    // Whatever is at path can be renamed and replaced. With nothing there, creating the file is
    // what failed, and there is nothing to move.
    if (Present(path)) {
        return StartAfresh(path, *failure, loaded);
    }
    Debug::LogError("PlayerPrefs: cannot create the settings database " + path.string() + " (" + *failure +
                    "); settings are kept in memory only");
    return nullptr;
}

std::unique_ptr<PrefsDatabase> PrefsDatabase::StartAfresh(const std::filesystem::path& path,
                                                          const std::string& failure, PrefMap& loaded) {
    // Asked now, because after MoveAside nothing is left at path to tell.
    bool link = IsLink(path);
    // Rows are read before the move, while the companions still stand beside the file. The
    // temporary Salvager closes the file at the end of this statement. A link's target is not
    // read.
    PrefMap salvaged = link ? PrefMap{} : Salvager(path).Rows();
    std::optional<std::filesystem::path> aside = MoveAside(path, link ? "link" : "corrupt");
    std::string problem =
        "PlayerPrefs: the settings database " + path.string() + " cannot be read (" + failure + ")";
    if (!aside) {
        Debug::LogError(problem + " and could not be moved aside; settings are kept in memory only");
        return nullptr;
    }
    std::unique_ptr<PrefsDatabase> opened;
    if (std::optional<std::string> fresh = TryOpen(path, loaded, opened)) {
        Debug::LogError(problem + "; moved it to " + aside->string() + " but cannot create a fresh one (" +
                        *fresh + "); settings are kept in memory only");
        return nullptr;
    }
    // Write stores only the keys it is told have changed, so every salvaged key is listed.
    std::unordered_set<std::string> keys;
    for (const auto& [key, value] : salvaged) {
        keys.insert(key);
    }
    // The rows must be in the new file before loaded receives them. Write logs its own failure, so
    // no line is added here.
    if (!salvaged.empty() && !opened->Write(false, keys, salvaged)) {
        return nullptr;
    }
    std::string kept = salvaged.empty()
                           ? ""
                           : ", keeping the " + std::to_string(salvaged.size()) + " settings that still read";
    loaded = std::move(salvaged);
    Debug::LogError(problem + "; moved it to " + aside->string() + " and started a fresh one" + kept);
    return opened;
}

std::optional<std::string> PrefsDatabase::TryOpen(const std::filesystem::path& path, PrefMap& loaded,
                                                  std::unique_ptr<PrefsDatabase>& opened) {
    // Open can lead here twice with the same map, so each try starts from an empty one.
    loaded.clear();
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | kOpenFlags, nullptr);
    // The handle is owned from here on, even when opening failed (SQLite's rule).
    std::unique_ptr<PrefsDatabase> candidate(new PrefsDatabase(path, db));
    if (rc != SQLITE_OK) {
        // A null handle means SQLite could not allocate one, so there is nothing to ask for a
        // message.
        return db ? candidate->LastError() : std::string("out of memory");
    }
    // A statement waits up to 1000 ms for another connection's lock before it fails as busy.
    sqlite3_busy_timeout(db, 1000);
    // On a failed return candidate closes the file, so it is no longer open here when StartAfresh
    // moves it.
    if (std::optional<std::string> failure = candidate->Prepare()) {
        return failure;
    }
    if (std::optional<std::string> failure = candidate->Load(loaded)) {
        // Load may have stored some rows before it failed.
        loaded.clear();
        return failure;
    }
    opened = std::move(candidate);
    return std::nullopt;
}

PrefsDatabase::PrefsDatabase(std::filesystem::path path, sqlite3* db) : path_(std::move(path)), db_(db) {}

PrefsDatabase::~PrefsDatabase() {
    // Statements are finalized before the close, or sqlite3_close would refuse. After a failed
    // Prepare some are still null, which finalize ignores.
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    sqlite3_finalize(clear_);
    sqlite3_close(db_);
}

// SQLite reads a file lazily, so one that is not a database can open without complaint and fail
// only here. The check runs before anything is written, and the table must exist before the
// statements on it compile; a prefs table lacking one of their columns fails at that point.
std::optional<std::string> PrefsDatabase::Prepare() {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) {
        return LastError();
    }
    // A sound file answers with the single row "ok"; otherwise only the first row is read. If the
    // step gives no row, the report is empty and LastError supplies the reason.
    bool healthy = sqlite3_step(check) == SQLITE_ROW && ColumnText(check, 0) == "ok";
    std::string report = healthy ? std::string() : ColumnText(check, 0);
    sqlite3_finalize(check);
    if (!healthy) {
        return report.empty() ? LastError() : "integrity check: " + Summary(report);
    }
    if (!Exec("PRAGMA synchronous = FULL") || !Exec(kCreateTable)) {
        return LastError();
    }
    bool prepared = sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr) == SQLITE_OK &&
                    sqlite3_prepare_v2(db_, kDelete, -1, &remove_, nullptr) == SQLITE_OK &&
                    sqlite3_prepare_v2(db_, kDeleteAll, -1, &clear_, nullptr) == SQLITE_OK;
    return prepared ? std::nullopt : std::optional<std::string>(LastError());
}

// A bad value costs only its own key, but a scan that ends in anything other than SQLITE_DONE
// fails the whole load, and Open then treats the file as damaged.
std::optional<std::string> PrefsDatabase::Load(PrefMap& loaded) {
    unreadable_.clear();
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db_, kSelectAll, -1, &select, nullptr) != SQLITE_OK) {
        return LastError();
    }
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        std::string key = ColumnText(select, 0);
        if (std::optional<PrefValue> value = ReadValue(select)) {
            loaded.insert_or_assign(std::move(key), std::move(*value));
        } else {
            // Kept in the file untouched; the key reads as absent until it is set again.
            Debug::LogWarning("PlayerPrefs: ignored the stored value of \"" + key + "\" (type \"" +
                              ColumnText(select, 1) + "\" does not match its value)");
            unreadable_.push_back({std::move(key), ColumnText(select, 2)});
        }
    }
    sqlite3_finalize(select);
    return rc == SQLITE_DONE ? std::nullopt : std::optional<std::string>(LastError());
}

bool PrefsDatabase::Write(bool deleteAllFirst, const std::unordered_set<std::string>& changedKeys,
                          const PrefMap& values) {
    // IMMEDIATE takes the write lock at once, so a file locked by another connection is reported
    // before any change is tried.
    if (!Exec("BEGIN IMMEDIATE")) {
        Debug::LogError("PlayerPrefs: cannot start saving to " + path_.string() + " (" + LastError() + ")");
        return false;
    }
    if (WriteChanges(deleteAllFirst, changedKeys, values) && Exec("COMMIT")) {
        return true;
    }
    // Copied first, since ROLLBACK can replace the connection's error message.
    std::string reason = LastError();
    Exec("ROLLBACK");
    Debug::LogError("PlayerPrefs: saving to " + path_.string() + " failed (" + reason +
                    "); the changes are kept and written by the next save");
    return false;
}

bool PrefsDatabase::WriteChanges(bool deleteAllFirst, const std::unordered_set<std::string>& changedKeys,
                                 const PrefMap& values) {
    // Emptying comes first so that the keys stored below survive. With changed keys a and b and
    // values holding only a, the table ends with a alone.
    if (deleteAllFirst && !StepOnce(clear_)) {
        return false;
    }
    for (const std::string& key : changedKeys) {
        auto found = values.find(key);
        // Removing a key that has no row succeeds too: a DELETE that matches nothing still ends in
        // SQLITE_DONE.
        bool written = found != values.end() ? Upsert(key, found->second) : Remove(key);
        if (!written) {
            return false;
        }
    }
    return true;
}

// The type name is bound without a copy, which works because PrefTypeName returns string literals.
bool PrefsDatabase::Upsert(const std::string& key, const PrefValue& value) {
    if (!BindText(upsert_, 1, key) ||
        sqlite3_bind_text(upsert_, 2, PrefTypeName(value), -1, SQLITE_STATIC) != SQLITE_OK ||
        !BindValue(upsert_, 3, value)) {
        // A bind that fails halfway must not leave earlier parameters behind for the next use.
        sqlite3_reset(upsert_);
        sqlite3_clear_bindings(upsert_);
        return false;
    }
    return StepOnce(upsert_);
}

bool PrefsDatabase::Remove(const std::string& key) {
    if (!BindText(remove_, 1, key)) {
        sqlite3_clear_bindings(remove_);
        return false;
    }
    return StepOnce(remove_);
}

bool PrefsDatabase::Exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string PrefsDatabase::LastError() const {
    // SQLite may overwrite this text on the next call, so it is copied, and callers ask right
    // after the failure.
    return sqlite3_errmsg(db_);
}
