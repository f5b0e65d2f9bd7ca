/*
 * Exercises the static PlayerPrefs store against real SQLite files in temporary folders. Values
 * live in memory until Save or Close writes them, so the tests compare what the store returns with
 * what a second connection or a reopened store finds on disk. Later groups damage, replace or
 * block the file before Open and check what is kept, what is moved aside and what is logged. The
 * store is shared by the process, so it must be closed before another path is opened.
 */
#include "platform/storage/PlayerPrefs.h"
#include "platform/core/Debug.h"
#include "platform/files/FileUtil.h"
#include "support/CaseName.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <fstream>
#include <limits>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Opens a fresh store in a temp folder for each test and closes it afterwards.
class PlayerPrefsTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(PlayerPrefs::Open(dbPath())); }
    void TearDown() override { PlayerPrefs::Close(); }

    std::string dbPath() const { return (dir.path() / "prefs.db").string(); }

    // Close writes pending changes, so a test may reopen without calling Save first. Whatever is
    // read afterwards comes from the file.
    void Reopen() {
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(dbPath()));
    }

    // Rows as another reader of the file sees them: "type:value" by key.
    std::map<std::string, std::string> RowsOnDisk() const {
        std::map<std::string, std::string> rows;
        sqlite3* db = nullptr;
        // A separate read-only connection sees only committed rows, never the store's unsaved
        // changes.
        EXPECT_EQ(sqlite3_open_v2(dbPath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* select = nullptr;
        // The cast gives every type one textual form, so the integer -999 appears as "int:-999".
        EXPECT_EQ(
            sqlite3_prepare_v2(db, "SELECT key, type, CAST(value AS TEXT) FROM prefs", -1, &select, nullptr),
            SQLITE_OK);
        while (sqlite3_step(select) == SQLITE_ROW) {
            auto text = [&](int column) {
                return std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, column)));
            };
            rows[text(0)] = text(1) + ":" + text(2);
        }
        sqlite3_finalize(select);
        sqlite3_close(db);
        return rows;
    }

    TempDir dir;
};

// The key is itself SQL that would drop the table if it were pasted into a statement. It must be
// stored and found like any other text.
const std::string kHostileKey = "x'); DROP TABLE prefs; --";
} // namespace

TEST_F(PlayerPrefsTest, ValuesRoundTripThroughSaveAndReopen) {
    PlayerPrefs::SetString("playerData", "[\"rose-202104271005301234\"]");
    // An empty string is a stored value, not a missing one: after reopening, the key exists and
    // the supplied default is not used.
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::SetInt("GuideIndex", -999);
    PlayerPrefs::SetFloat("volume", 0.75f);
    PlayerPrefs::SetString(kHostileKey, "still a value");
    EXPECT_EQ(PlayerPrefs::GetString("playerData"), "[\"rose-202104271005301234\"]");
    EXPECT_EQ(PlayerPrefs::GetInt("GuideIndex"), -999);

    // Saved changes are in the file while the store is still open.
    ASSERT_TRUE(PlayerPrefs::Save());
    auto rows = RowsOnDisk();
    EXPECT_EQ(rows["GuideIndex"], "int:-999");
    EXPECT_EQ(rows["empty"], "string:");
    EXPECT_EQ(rows[kHostileKey], "string:still a value");

    Reopen();
    EXPECT_EQ(PlayerPrefs::GetString("playerData"), "[\"rose-202104271005301234\"]");
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");
    EXPECT_EQ(PlayerPrefs::GetInt("GuideIndex"), -999);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetString(kHostileKey), "still a value");
    EXPECT_FALSE(PlayerPrefs::HasKey("missing"));
    EXPECT_EQ(PlayerPrefs::GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);

    // Entries come back in byte order of their keys, capitals first: GuideIndex, empty,
    // playerData, volume, then the key starting with x.
    std::vector<PrefEntry> all = PlayerPrefs::All();
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0].key, "GuideIndex");
    EXPECT_EQ(all[0].type, "int");
    EXPECT_EQ(all[0].value, "-999");
    EXPECT_EQ(all[3].key, "volume");
    EXPECT_EQ(all[3].type, "float");
    // 0.75 is exact in binary, so neither its text nor the value read back suffers from rounding.
    EXPECT_EQ(all[3].value, "0.75");
    EXPECT_EQ(all[4].key, kHostileKey);
}

TEST_F(PlayerPrefsTest, KeyHoldsOneTypeAndOtherTypesReadTheDefault) {
    PlayerPrefs::SetString("PicState_3", "5");
    PlayerPrefs::SetInt("currentPicID", 3);
    // A stored string is not converted, even when it looks like a number: "5" read as an int or a
    // float gives the caller's default.
    EXPECT_EQ(PlayerPrefs::GetInt("PicState_3", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("PicState_3", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("currentPicID", "none"), "none");

    // Setting another type replaces the value, also in the file.
    PlayerPrefs::SetInt("PicState_3", 4);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("PicState_3"), 4);
    EXPECT_EQ(PlayerPrefs::GetString("PicState_3", "lock"), "lock");
    EXPECT_EQ(PlayerPrefs::GetInt("currentPicID"), 3);
}

TEST_F(PlayerPrefsTest, CountersStopAtTheLargestInt) {
    // Each row names a key and its value after one increment. An absent key and the string "7"
    // both count from 0 and become 1, and the largest int stays where it is instead of
    // overflowing.
    struct Case {
        const char* key;
        int after;
    };
    PlayerPrefs::SetInt("five", 5);
    PlayerPrefs::SetInt("max", std::numeric_limits<int>::max());
    PlayerPrefs::SetInt("negative", -3);
    PlayerPrefs::SetString("text", "7");
    for (const Case& c : {Case{"absent", 1}, Case{"five", 6}, Case{"max", std::numeric_limits<int>::max()},
                          Case{"negative", -2}, Case{"text", 1}}) {
        EXPECT_EQ(PlayerPrefs::IncrementInt(c.key), c.after) << c.key;
        EXPECT_EQ(PlayerPrefs::GetInt(c.key), c.after) << c.key;
    }
}

TEST_F(PlayerPrefsTest, DeletesArePersistedBySave) {
    PlayerPrefs::SetString("a", "1");
    PlayerPrefs::SetString("b", "2");
    PlayerPrefs::SetInt("c", 3);
    ASSERT_TRUE(PlayerPrefs::Save());

    // The key was already saved, so this deletion has to remove a row from the file, not merely
    // cancel a pending change.
    PlayerPrefs::DeleteKey("a");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(RowsOnDisk().count("a"), 0u);
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetString("b"), "2");

    // The order matters: DeleteAll drops b and c, but d is set after it and must survive the same
    // save.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetString("d", "after");
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(RowsOnDisk(), (std::map<std::string, std::string>{{"d", "string:after"}}));
    Reopen();
    EXPECT_EQ(PlayerPrefs::All().size(), 1u);
    EXPECT_EQ(PlayerPrefs::GetString("d"), "after");
}

TEST_F(PlayerPrefsTest, KilledProcessKeepsExactlyWhatWasSaved) {
    PlayerPrefs::SetString("before", "kept");
    // Closed before the fork because an SQLite connection must not be carried into a child
    // process. The child and, later, the parent each open their own.
    PlayerPrefs::Close();

    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Keeps the child's log lines out of the test output.
        Debug::SetConsoleEnabled(false);
        PlayerPrefs::Open(dbPath());
        PlayerPrefs::SetString("saved", "yes");
        PlayerPrefs::SetInt("counter", 1);
        PlayerPrefs::Save();
        // Everything from here on is left unsaved: a new key, a changed counter and a deletion.
        // The parent must find none of the three in the file.
        PlayerPrefs::SetString("unsaved", "lost");
        PlayerPrefs::SetInt("counter", 2);
        PlayerPrefs::DeleteKey("saved");
        // SIGKILL cannot be caught, so neither Close nor any exit handler gets a chance to write
        // the pending changes.
        raise(SIGKILL);
        // Reached only if the signal could not be raised; it stops the child from running on into
        // the parent's part of the test.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Confirms that the child died by the signal; a normal exit would prove nothing about
    // interrupted work.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    ScopedLogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(dbPath()));
    // An empty log means that the killed process left a file which opens without being treated as
    // damaged.
    EXPECT_TRUE(log.sink().lines().empty());
    EXPECT_EQ(PlayerPrefs::GetString("before"), "kept");
    EXPECT_EQ(PlayerPrefs::GetString("saved"), "yes");
    EXPECT_EQ(PlayerPrefs::GetInt("counter"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

TEST_F(PlayerPrefsTest, FailedSaveKeepsChangesForTheNextSave) {
    PlayerPrefs::SetString("pending", "value");
    // Another writer holds the file locked: the save must fail whole and be retried.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(dbPath().c_str(), &other), SQLITE_OK);
    // The exclusive transaction keeps the store from starting a write transaction until the
    // rollback below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        ScopedLogCapture log;
        EXPECT_FALSE(PlayerPrefs::Save());
        EXPECT_TRUE(log.Contains(LogType::Error, "PlayerPrefs: cannot start saving to"));
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The failed save left no rows behind, not even part of them.
    EXPECT_TRUE(RowsOnDisk().empty());

    // The value is not set again, so the row can only come from the change kept after the failed
    // save.
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(RowsOnDisk()["pending"], "string:value");
}

namespace {
struct CorruptCase {
    const char* name;
    void (*write)(const std::string& path);
};

// SQLite itself accepts a file of zero length as a new database, but the store is expected to move
// it aside like a damaged one.
void WriteEmptyFile(const std::string& path) {
    std::ofstream(path, std::ios::binary).flush();
}

void WriteGarbage(const std::string& path) {
    std::ofstream(path, std::ios::binary) << std::string(3000, 'z') << "not a database";
}

// A valid database with a table of the right name but without the key, type and value columns the
// store reads.
void WriteForeignSchema(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE prefs (something_else INTEGER)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// A real settings file whose table pages were overwritten with noise.
void WriteDamagedPages(const std::string& path) {
    PlayerPrefs::Open(path);
    // Enough rows to fill several pages, so the noise below lands inside the file.
    for (int i = 0; i < 500; ++i) {
        PlayerPrefs::SetString("key" + std::to_string(i), std::string(40, 'v'));
    }
    // Closing first puts all rows into the file and ensures that no open connection writes over
    // the noise.
    PlayerPrefs::Close();
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    // The offset is ten bytes into the second 4096-byte page, so the first page, with the file
    // header, stays intact. The 8000 bytes end at offset 12106, inside the third page.
    file.seekp(4096 + 10);
    file << std::string(8000, '\xA5');
}

class CorruptDatabaseTest : public ::testing::TestWithParam<CorruptCase> {};
} // namespace

TEST_P(CorruptDatabaseTest, IsMovedAsideAndAFreshStoreStarts) {
    TempDir dir;
    std::string path = (dir.path() / "prefs.db").string();
    {
        // Takes up whatever the writer logs, so the capture below holds only the lines from
        // opening the damaged file.
        ScopedLogCapture quiet;
        GetParam().write(path);
    }
    // Remembered so that the file moved aside can be compared byte for byte.
    std::string original = FileUtil::ReadAllText(path).value_or("");

    ScopedLogCapture log;
    // Damage does not make Open fail: the caller gets a working, empty store at the same path.
    ASSERT_TRUE(PlayerPrefs::Open(path));
    EXPECT_TRUE(
        log.Contains(LogType::Error, "PlayerPrefs: the settings database " + path + " cannot be read"));
    EXPECT_TRUE(log.Contains(LogType::Error, "moved it to " + path + ".corrupt-"));
    EXPECT_TRUE(PlayerPrefs::All().empty());

    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        if (entry.path().filename().string().starts_with("prefs.db.corrupt-")) {
            aside.push_back(entry.path());
        }
    }
    // Exactly one file is set aside, so a single Open neither moves twice nor leaves the damaged
    // file unkept.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(FileUtil::ReadAllText(aside[0]).value_or(""), original);

    // Closing and reopening shows that the replacement is a real file and not just a store in
    // memory.
    PlayerPrefs::SetString("fresh", "works");
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(path));
    EXPECT_EQ(PlayerPrefs::GetString("fresh"), "works");
    PlayerPrefs::Close();
}

INSTANTIATE_TEST_SUITE_P(Cases, CorruptDatabaseTest,
                         ::testing::Values(CorruptCase{"EmptyFile", WriteEmptyFile},
                                           CorruptCase{"Garbage", WriteGarbage},
                                           CorruptCase{"ForeignSchema", WriteForeignSchema},
                                           CorruptCase{"DamagedPages", WriteDamagedPages}),
                         CaseName());

TEST(PlayerPrefsWithoutDatabase, UnusableLocationKeepsSettingsInMemory) {
    TempDir dir;
    // A regular file stands where the path needs a folder, so no database can be created below it.
    std::ofstream(dir.path() / "file") << "a file, not a folder";
    ScopedLogCapture log;
    EXPECT_FALSE(PlayerPrefs::Open((dir.path() / "file" / "prefs.db").string()));
    EXPECT_TRUE(log.Contains(LogType::Error, "settings are kept in memory only"));
    // Values can still be set and read without a database, but Save reports failure and Close
    // discards them.
    PlayerPrefs::SetInt("n", 5);
    EXPECT_EQ(PlayerPrefs::GetInt("n"), 5);
    EXPECT_FALSE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::HasKey("n"));
}

namespace {
// A settings file of many rows in which one page of the table's rows is overwritten.
void WriteDamagedLeaf(const std::string& path, int rows) {
    PlayerPrefs::Open(path);
    for (int i = 0; i < rows; ++i) {
        PlayerPrefs::SetString("key" + std::to_string(i), std::string(40, 'v'));
    }
    PlayerPrefs::Close();
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    std::vector<int> leaves;
    sqlite3_stmt* pages = nullptr;
    // The dbstat table lists the pages of the file and needs an SQLite built with it. Without it
    // the list stays empty and the assertion below fails.
    sqlite3_prepare_v2(db,
                       "SELECT pageno FROM dbstat WHERE name = 'prefs' AND pagetype = 'leaf' ORDER BY pageno",
                       -1, &pages, nullptr);
    while (sqlite3_step(pages) == SQLITE_ROW) {
        leaves.push_back(sqlite3_column_int(pages, 0));
    }
    sqlite3_finalize(pages);
    sqlite3_close(db);
    // With more than four leaves, the middle one is surrounded by intact pages. A failed assertion
    // returns from this helper only, not from the calling test.
    ASSERT_GT(leaves.size(), 4u);
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    // Page numbers start at 1, so page n begins at (n - 1) * 4096; page 20, for example, begins at
    // byte 77824. Exactly that one page is overwritten.
    file.seekp(static_cast<std::streamoff>(leaves[leaves.size() / 2] - 1) * 4096);
    file << std::string(4096, '\xA5');
}

// Counts the folder entries whose file name begins with the prefix, as the names of files moved
// aside continue after it.
size_t CountAside(const std::filesystem::path& dir, const std::string& prefix) {
    size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        count += entry.path().filename().string().starts_with(prefix) ? 1 : 0;
    }
    return count;
}
} // namespace

TEST(PlayerPrefsDamage, ADamagedPageCostsOnlyItsRows) {
    TempDir dir;
    std::string path = (dir.path() / "prefs.db").string();
    constexpr int kRows = 2000;
    {
        ScopedLogCapture quiet;
        WriteDamagedLeaf(path, kRows);
    }
    ScopedLogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(path));
    EXPECT_TRUE(log.Contains(LogType::Error, "cannot be read (integrity check"));
    EXPECT_TRUE(log.Contains(LogType::Error, "settings that still read"));
    EXPECT_EQ(CountAside(dir.path(), "prefs.db.corrupt-"), 1u);
    size_t kept = PlayerPrefs::All().size();
    // One 4 KB page holds about seventy of these rows.
    EXPECT_GE(kept, static_cast<size_t>(kRows - 100));
    // Together the bounds say that some rows were lost, so the damage was real, but no more than
    // 100 of the 2000.
    EXPECT_LT(kept, static_cast<size_t>(kRows));
    for (const PrefEntry& entry : PlayerPrefs::All()) {
        // A row that was kept must hold its full original value, with no noise from the damaged
        // page.
        EXPECT_EQ(entry.value, std::string(40, 'v')) << entry.key;
    }
    PlayerPrefs::Close();

    // The rows that still read are in the fresh file, not only in memory.
    ScopedLogCapture reopened;
    ASSERT_TRUE(PlayerPrefs::Open(path));
    // A clean log on the second open shows that the rebuilt file passes the same checks that
    // caught the damaged one.
    EXPECT_FALSE(reopened.Contains(LogType::Error, "PlayerPrefs"));
    EXPECT_EQ(PlayerPrefs::All().size(), kept);
    PlayerPrefs::Close();
}

TEST(PlayerPrefsDamage, ALinkInPlaceOfTheDatabaseIsNotFollowed) {
    TempDir dir;
    std::filesystem::path elsewhere = dir.path() / "elsewhere.db";
    std::filesystem::path path = dir.path() / "prefs.db";
    {
        ScopedLogCapture quiet;
        ASSERT_TRUE(PlayerPrefs::Open(elsewhere.string()));
        PlayerPrefs::SetString("theirs", "untouched");
        PlayerPrefs::Close();
    }
    // Taken after the other store has closed, so a later difference could only come from opening
    // or writing through the link.
    std::string target = FileUtil::ReadAllText(elsewhere.string()).value_or("");
    // The link leads to an intact database, so it is set aside for being a link and not because of
    // its content.
    std::filesystem::create_symlink(elsewhere, path);

    ScopedLogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(path.string()));
    EXPECT_TRUE(log.Contains(LogType::Error, "symbolic link, which is not followed"));
    EXPECT_FALSE(PlayerPrefs::HasKey("theirs"));
    PlayerPrefs::SetString("mine", "fresh");
    PlayerPrefs::Close();

    // The path now holds a regular file, while the link itself was moved under a "link-" name
    // rather than a "corrupt-" one.
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    EXPECT_EQ(CountAside(dir.path(), "prefs.db.link-"), 1u);
    // Comparing the bytes shows that neither opening nor saving reached the link's target.
    EXPECT_EQ(FileUtil::ReadAllText(elsewhere.string()).value_or(""), target);
    ASSERT_TRUE(PlayerPrefs::Open(path.string()));
    EXPECT_EQ(PlayerPrefs::GetString("mine"), "fresh");
    PlayerPrefs::Close();
}
