/*
 * Checks how the game's root object keeps the list of a player's pictures, the time of the first
 * launch and the day count made from it. A record is a template name, a dash and digits, and the
 * list is stored as a JSON array of such strings. Creating a root handles the first launch time,
 * while its Start in the next frame reads the list and starts the loaders. Many tests close and
 * reopen the settings before reading, to see what was really saved and not just held in memory.
 */
#include "data/GameRoot.h"

#include "data/StoredKeys.h"
#include "data/Utils.h"
#include "platform/core/Application.h"
#include "unit/data/DataFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

using Call = RecordingAnalytics::Call;
using Records = std::vector<std::string>;

class GameRootTest : public DataFixture {};

TEST_F(GameRootTest, FirstLaunchStoresTheTimeOnceAndReportsIt) {
    now = LocalClock::Make(2021, 4, 27, 9, 5, 0, 123456);
    // Set to another value first, so that the 60 below can only come from creating the root.
    Application::setTargetFrameRate(-1);
    GameRoot* root = CreateGameRoot();
    EXPECT_EQ(GameRoot::inst(), root);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_TRUE(log.Contains(LogType::Log, "游戏开始初始化"));
    ReopenPrefs();
    EXPECT_EQ(PlayerPrefs::GetString(StoredKeys::FirstEnterAppTimer), "2021-04-27-09:05:00");
    ASSERT_EQ(analytics.calls.size(), 1u);
    // The report goes out while the root is created, before any frame has run. The fraction of a
    // second doesn't appear in the text.
    EXPECT_EQ(analytics.calls[0],
              (Call{"SetThinkUser", "", R"({"first_open_app":"2021-04-27-09:05:00","user_source":"GP"})"}));

    // A second launch two days later, which must leave the stored time alone.
    now = LocalClock::Make(2021, 4, 29, 9, 5, 0);
    CreateGameRoot();
    Step();
    EXPECT_EQ(PlayerPrefs::GetString(StoredKeys::FirstEnterAppTimer), "2021-04-27-09:05:00");
    // The first root starts too; both report the day count, the time is not reported again.
    Records texts;
    for (const Call& call : analytics.calls) {
        texts.push_back(call.json);
    }
    // From the 27th to the 29th at the same time of day is two whole days, and the first day
    // counts as one, hence 3.
    EXPECT_EQ(texts, (Records{R"({"first_open_app":"2021-04-27-09:05:00","user_source":"GP"})",
                              R"({"loading_days":3})", R"({"loading_days":3})"}));
}

TEST_F(GameRootTest, SceneStartReadsTheListAndStartsTheLoaders) {
    PlayerPrefs::SetString(StoredKeys::PlayerData, R"(["rose-202104271005301234"])");
    GameRoot* started = nullptr;
    GameRoot* ready = nullptr;
    GameRoot::SetLoaderHooks(
        {[&](GameRoot& root) { started = &root; }, [&](GameRoot& root) { ready = &root; }});
    GameRoot* root = CreateGameRoot();
    // Creating the root doesn't read the list yet; that waits for Start, so it is still empty
    // before the step.
    EXPECT_TRUE(root->playerSaveData.empty());
    Step();
    EXPECT_EQ(root->playerSaveData, Records{"rose-202104271005301234"});
    EXPECT_EQ(started, root);
    // The second hook doesn't follow from Start; it runs only when xmlFinfish is called.
    EXPECT_EQ(ready, nullptr);
    root->xmlFinfish();
    EXPECT_EQ(ready, root);
}

TEST_F(GameRootTest, SceneStartWithoutLoadersSaysSo) {
    // The fixture has emptied the hooks, so Start finds no loader to run.
    CreateGameRoot();
    Step();
    EXPECT_TRUE(log.Contains(LogType::Warning, "no catalogue loader"));
}

TEST_F(GameRootTest, SavingTheSameRecordTwiceKeepsOneCopyAndStillWrites) {
    GameRoot* root = CreateGameRoot();
    root->savePlayerData("rose-202104271005301234");
    EXPECT_TRUE(log.Contains(LogType::Log, "----  levelNameCreatTimeMake  ----  rose-202104271005301234"));
    // Takes the stored value away while the root's own list still holds the record. In the end
    // both records must be in storage, the rose just once.
    PlayerPrefs::DeleteKey(StoredKeys::PlayerData);
    root->savePlayerData("rose-202104271005301234");
    root->savePlayerData("tulip-202104281005301234");
    ReopenPrefs();
    EXPECT_EQ(PlayerPrefs::GetString(StoredKeys::PlayerData),
              R"(["rose-202104271005301234","tulip-202104281005301234"])");
    EXPECT_EQ(root->playerSaveData, (Records{"rose-202104271005301234", "tulip-202104281005301234"}));
}

TEST_F(GameRootTest, NewestRecordOfATemplateWins) {
    GameRoot* root = CreateGameRoot();
    root->playerSaveData = {"rose-202104271005301234", "rosebud-202104271005309999",
                            "tulip-202104281005301234", "rose-202105011005301234"};
    EXPECT_EQ(root->GetPlayerData("rose"), "rose-202105011005301234");
    // The name starts with the same letters as the other template but gets its own record.
    EXPECT_EQ(root->GetPlayerData("rosebud"), "rosebud-202104271005309999");
    // A template without any record comes back as the plain name that was asked for.
    EXPECT_EQ(root->GetPlayerData("lily"), "lily");
    EXPECT_TRUE(root->CurrentPicCheck("tulip-202104281005301234"));
    // This check wants the complete record; a template name alone doesn't match one that begins
    // with it.
    EXPECT_FALSE(root->CurrentPicCheck("tulip"));
}

TEST_F(GameRootTest, LocalCheckOfARecordLooksOnlyAtTheList) {
    AddThumbnail("rose");
    GameRoot* root = CreateGameRoot();
    EXPECT_TRUE(root->LocalCheck("rose"));
    EXPECT_FALSE(root->LocalCheck("lily"));
    // The rose has a thumbnail on disk, but a name with a record's digits counts as present only
    // once it is in the list.
    EXPECT_FALSE(root->LocalCheck("rose-202104271005301234"));
    root->savePlayerData("rose-202104271005301234");
    EXPECT_TRUE(root->LocalCheck("rose-202104271005301234"));
}

TEST_F(GameRootTest, RemovingTheOnlyRecordStoresAnEmptyList) {
    GameRoot* root = CreateGameRoot();
    root->RefreshPlayerData();
    // With no list stored at all, the refresh marks this as the first visit.
    EXPECT_EQ(PlayerPrefs::GetString(StoredKeys::FirstEnterPic), "True");
    // Changed by hand so that a second marking by the later refresh would show.
    PlayerPrefs::SetString(StoredKeys::FirstEnterPic, "False");
    root->savePlayerData("rose-202104271005301234");
    root->RemovePlayerData("rose-202104271005301234");
    ReopenPrefs();
    // Removing the last record leaves an empty array and not a missing key. The refresh below
    // therefore doesn't take the player for a new one.
    EXPECT_EQ(PlayerPrefs::GetString(StoredKeys::PlayerData), "[]");
    root->RefreshPlayerData();
    EXPECT_TRUE(root->playerSaveData.empty());
    EXPECT_EQ(PlayerPrefs::GetString(StoredKeys::FirstEnterPic), "False");
}

TEST_F(GameRootTest, RemovingRemovesTheFirstCopyOnlyAndRefusesUnknownRecords) {
    GameRoot* root = CreateGameRoot();
    root->playerSaveData = {"a-1", "b-2", "a-1"};
    root->RemovePlayerData("c-3");
    EXPECT_TRUE(log.Contains(LogType::Error, "[当前移除的信息不存在：移除对象：  ]c-3"));
    // Refusing an unknown record writes nothing, so the key is still absent even though the root's
    // list has entries.
    EXPECT_FALSE(PlayerPrefs::HasKey(StoredKeys::PlayerData));
    root->RemovePlayerData("a-1");
    // Of the two equal records only the first goes; the rest keep their order.
    EXPECT_EQ(PlayerPrefs::GetString(StoredKeys::PlayerData), R"(["b-2","a-1"])");
}

// A stored text and the names that can still be read from it.
struct UnreadableList {
    const char* stored;
    Records readable;
};

// The string items are kept; the whole value goes aside before the next save rewrites it.
TEST_F(GameRootTest, AStoredListThatIsNotAnArrayOfNamesKeepsItsNamesAndIsKeptAside) {
    const UnreadableList cases[] = {
        {"not json", {}},
        {R"({"rose":1})", {}},
        {"[1,2]", {}},
        {R"(["rose-1",3,"lily-2"])", {"rose-1", "lily-2"}},
        {R"(["rose-1",null,["x"]])", {"rose-1"}},
        {R"("rose-1")", {}},
        {"[\"ro", {}},
    };
    for (const UnreadableList& c : cases) {
        SCOPED_TRACE(c.stored);
        // Also removes the copy put aside by the case before. Otherwise that name would be taken
        // and the next copy would get a numbered one.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString(StoredKeys::PlayerData, c.stored);
        PlayerPrefs::Save();
        GameRoot* root = CreateGameRoot();
        // Drops what creating the root logged, so the warning below has to come from the refresh.
        log.sink().Clear();
        root->RefreshPlayerData();
        EXPECT_EQ(root->playerSaveData, c.readable);
        EXPECT_TRUE(log.Contains(LogType::Warning, "aside as \"playerData.unreadable\""));
        // A damaged list is still a sign of an earlier visit, so the first visit mark stays unset.
        EXPECT_FALSE(PlayerPrefs::HasKey(StoredKeys::FirstEnterPic));
        log.sink().Clear();
        root->RefreshPlayerData();
        // The value was put aside the first time, and reading it again must not warn or copy once
        // more.
        EXPECT_FALSE(log.Contains(LogType::Warning, "playerData"));

        root->savePlayerData("tulip-3");
        ReopenPrefs();
        EXPECT_EQ(PlayerPrefs::GetString("playerData.unreadable"), c.stored);
        Records expected = c.readable;
        expected.push_back("tulip-3");
        // Reads the list back from storage: the names that were saved from the damaged value come
        // first, then the new one.
        EXPECT_EQ(root->initPlayerData(), expected);
    }
}

// Written by something else: a row whose type does not fit its value reads as absent, and
// a number where the list belongs. Neither is lost to the next save.
TEST_F(GameRootTest, AStoredListOfTheWrongTypeIsKeptAside) {
    PlayerPrefs::SetInt(StoredKeys::PlayerData, 42);
    PlayerPrefs::Save();
    GameRoot* root = CreateGameRoot();
    root->RefreshPlayerData();
    EXPECT_TRUE(root->playerSaveData.empty());
    EXPECT_EQ(PlayerPrefs::GetString("playerData.unreadable"), "42");

    root->savePlayerData("rose-1");
    // The settings are closed before the database is opened directly, so that the change is made
    // behind their back and seen at the next open.
    PlayerPrefs::Close();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(prefsPath().c_str(), &db), SQLITE_OK);
    // Puts a blob in place of the text and leaves the rest of the row as it was, so the value no
    // longer fits its type.
    ASSERT_EQ(sqlite3_exec(db, "UPDATE prefs SET value = x'5b22726f73652d31225d' WHERE key = 'playerData'",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    ASSERT_TRUE(PlayerPrefs::Open(prefsPath()));
    // Here the copy is made on opening, before any root asks for the list. It gets the ending -2
    // because the first name already holds the 42.
    EXPECT_TRUE(log.Contains(LogType::Warning, "kept the unreadable value of \"playerData\" aside as "
                                               "\"playerData.unreadable-2\""));
    root->RefreshPlayerData();
    root->savePlayerData("lily-2");
    ReopenPrefs();
    EXPECT_EQ(PlayerPrefs::GetString("playerData.unreadable"), "42");
    EXPECT_EQ(PlayerPrefs::GetString("playerData.unreadable-2"), R"(["rose-1"])");
    // The row counted as absent, so the new list starts from nothing and the old record lives on
    // only in the copy.
    EXPECT_EQ(PlayerPrefs::GetString(StoredKeys::PlayerData), R"(["lily-2"])");
}

TEST_F(GameRootTest, FirstLaunchAtOneMinuteToMidnightIsDayOneForAWholeDay) {
    now = LocalClock::Make(2021, 4, 27, 23, 59, 0);
    CreateGameRoot();
    struct Moment {
        LocalClock::TimePoint at;
        int days;
    };
    // The count is the number of whole 24 hour spans since the first launch, plus one. Two minutes
    // later is a new date but still day 1, the last moment before 24 hours is too, and ten full
    // days give 11.
    for (const Moment& m : {Moment{LocalClock::Make(2021, 4, 27, 23, 59, 0), 1},
                            Moment{LocalClock::Make(2021, 4, 28, 0, 1, 0), 1},
                            Moment{LocalClock::Make(2021, 4, 28, 23, 58, 59, 999999), 1},
                            Moment{LocalClock::Make(2021, 4, 28, 23, 59, 0), 2},
                            Moment{LocalClock::Make(2021, 5, 7, 23, 59, 0), 11}}) {
        now = m.at;
        EXPECT_EQ(GameRoot::LoginDays(), m.days) << LocalClock::Format(m.at, "yyyy-MM-dd HH:mm:ss.ffff");
        EXPECT_EQ(Utils::GetLoginTotalDays(), m.days);
    }
}

TEST_F(GameRootTest, ClockSetBackByADayGivesMinusOne) {
    now = LocalClock::Make(2021, 4, 27, 10, 0, 0);
    CreateGameRoot();
    // One second short of a full day back, which still counts as no whole day and gives 1.
    now = LocalClock::Make(2021, 4, 26, 10, 0, 1);
    EXPECT_EQ(GameRoot::LoginDays(), 1);
    EXPECT_FALSE(log.Contains("不可往回调时间～"));
    now = LocalClock::Make(2021, 4, 26, 10, 0, 0);
    // Exactly 24 hours back is a whole day, and from there the result is -1 together with the log
    // line.
    EXPECT_EQ(GameRoot::LoginDays(), -1);
    EXPECT_TRUE(log.Contains(LogType::Log, "不可往回调时间～"));
}

TEST_F(GameRootTest, LoginDaysWithoutOrWithABrokenFirstLaunchTime) {
    // No root has been created, so no time is stored, and the count falls back to day one.
    EXPECT_EQ(GameRoot::LoginDays(), 1);
    // A space in place of the last dash, a day that February doesn't have and an hour past 23 are
    // all refused, not bent into a nearby valid time.
    for (const char* stored : {"2021-04-27 09:05:00", "2021-02-30-09:05:00", "2021-04-27-24:00:00", ""}) {
        SCOPED_TRACE(stored);
        log.sink().Clear();
        PlayerPrefs::SetString(StoredKeys::FirstEnterAppTimer, stored);
        EXPECT_EQ(GameRoot::LoginDays(), 1);
        EXPECT_TRUE(log.Contains(LogType::Warning, "\"FirstEnterAppTimer\" is not a time"));
    }
}

} // namespace
