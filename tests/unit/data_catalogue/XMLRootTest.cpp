/*
 * Checks how a catalogue document becomes the list of pictures handed to the menu. The first tests
 * pass JSON straight to ReadGroupNetJson and look at the released updates, the group picked by the
 * stored draw, the entries left out and the answer to malformed input. The later ones go through
 * Launch and tell by the picture name whether the text came from the cache, the remote server or
 * the built-in copy. The draw, the badge value and the request state live in PlayerPrefs, so a
 * value left by one read can affect the next.
 */
#include "data/XMLRoot.h"

#include "data/InterfaceLanguage.h"
#include "support/CaseName.h"
#include "unit/data_catalogue/CatalogueFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Call = RecordingAnalytics::Call;

class XMLRootTest : public CatalogueFixture {
  protected:
    // Reuses a root that a test has already made, so player data loaded into it beforehand stays
    // in use.
    XMLRoot* AddLoader() {
        GameRoot* root = GameRoot::inst() ? GameRoot::inst() : CreateGameRoot();
        return root->gameObject()->AddComponent<XMLRoot>();
    }

    // Searches from the newest call backwards, since a test that reads several documents leaves
    // several group reports behind. An empty string means that no group was reported.
    std::string LastUserGroup() const {
        for (auto call = analytics.calls.rbegin(); call != analytics.calls.rend(); ++call) {
            if (call->json.find("user_group") != std::string::npos) {
                return call->json;
            }
        }
        return "";
    }
};

// ---- daily release ----

struct ReleaseDay {
    // Counted from 1: by day n the first (n - 1) * 2 updates are out, capped at the length of the
    // update list.
    int day;
    // Expected names in order: the released updates with the last one first, then the group's own
    // list.
    std::vector<std::string> catalogue;
    int todayHasUpdated; // -1: not written
};

TEST_F(XMLRootTest, UpdatesAreReleasedTwoADayNewestFirst) {
    AddPngThumbnails({"u0", "u1", "u2", "u3", "u4", "g0", "g1"});
    std::string document = Document({"g0", "g1"}, {"u0", "u1", "u2", "u3", "u4"});
    XMLRoot* xml = AddLoader();
    // A stored draw from 1 to 100 is used as it is, so the picked group does not change between
    // the days.
    PlayerPrefs::SetInt(StoredKeys::RandTotal, 50);
    // With five updates, day 2 has 2 out, day 3 has 4, and day 4 would have 6 but stops at 5. The
    // badge value is 1 on a day that adds something, as day 4 does with u4, and 0 from day 5 on,
    // because the last update was already out the day before. Day 1 writes no value.
    const std::vector<ReleaseDay> days = {
        {1, {"g0", "g1"}, -1},
        {2, {"u1", "u0", "g0", "g1"}, 1},
        {3, {"u3", "u2", "u1", "u0", "g0", "g1"}, 1},
        {4, {"u4", "u3", "u2", "u1", "u0", "g0", "g1"}, 1},
        {5, {"u4", "u3", "u2", "u1", "u0", "g0", "g1"}, 0},
        {30, {"u4", "u3", "u2", "u1", "u0", "g0", "g1"}, 0},
        // The clock set back by a day: nothing released, yet the badge value is 1.
        {0, {"g0", "g1"}, 1},
    };
    for (const ReleaseDay& day : days) {
        SCOPED_TRACE("day " + std::to_string(day.day));
        SetLoginDay(day.day);
        // Without this the value of the day before would remain, and a day that writes nothing
        // could not be told from one that does.
        PlayerPrefs::DeleteKey(StoredKeys::TodayHasUpdated);
        ASSERT_TRUE(xml->ReadGroupNetJson(document));
        EXPECT_EQ(CatalogueNames(), day.catalogue);
        EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::TodayHasUpdated, -1), day.todayHasUpdated);
    }
    EXPECT_TRUE(log.Contains(LogType::Log, "current all items has updated!"));
    EXPECT_TRUE(log.Contains(LogType::Log, "waitUpdateDict count:  5"));
}

TEST_F(XMLRootTest, ReleasedUpdatesAreTheSameEntriesAsTheUpdateList) {
    AddPngThumbnails({"u0", "u1", "g0"});
    XMLRoot* xml = AddLoader();
    SetLoginDay(2);
    ASSERT_TRUE(xml->ReadGroupNetJson(Document({"g0"}, {"u0", "u1"})));
    // Compares the pointers. waitUpdateDict keeps the order of the document while levelXMLDict has
    // the updates reversed, so u0 is number 0 in one and number 1 in the other.
    EXPECT_EQ(xml->waitUpdateDict.at(0), xml->levelXMLDict.at(1));
    // The id follows the place in the catalogue, which is u1, u0, g0, and not the place in the
    // update list.
    EXPECT_EQ(xml->waitUpdateDict.at(0)->id, 1);
    EXPECT_EQ(xml->waitUpdateDict.at(1)->id, 0);
}

TEST_F(XMLRootTest, WithoutUpdatesEveryLaterDayStoresNoBadge) {
    AddPngThumbnails({"g0"});
    XMLRoot* xml = AddLoader();
    SetLoginDay(2);
    ASSERT_TRUE(xml->ReadGroupNetJson(Document({"g0"}, {})));
    EXPECT_EQ(CatalogueNames(), Names{"g0"});
    // The default of -1 shows that the 0 was really written and is not just what a missing key
    // reads as.
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::TodayHasUpdated, -1), 0);
}

// ---- group draw ----

std::string GroupDocument(const nlohmann::json& policy) {
    nlohmann::json test = nlohmann::json::object();
    for (const char* letter : {"a", "b", "c", "d"}) {
        // Turns the letter into its capital, so GroupA holds the single entry a, GroupB holds b
        // and so on. The name in the catalogue therefore tells which group was picked.
        test[std::string("Group") + static_cast<char>(*letter - 'a' + 'A')] =
            nlohmann::json::array({CatalogueFixture::Entry(letter)});
    }
    // A null policy leaves the key out altogether instead of writing a JSON null.
    if (!policy.is_null()) {
        test["Policy"] = policy;
    }
    // The update list is empty, so the catalogue is the group alone, whatever the login day.
    return nlohmann::json{{"Test", test}, {"Recommend", {{"Item", nlohmann::json::array()}}}}.dump();
}

struct DrawCase {
    int draw;
    const char* entry; // empty: no list
    const char* group;
};

TEST_F(XMLRootTest, TheStoredDrawPicksTheGroupByThePercentages) {
    AddPngThumbnails({"a", "b", "c", "d"});
    XMLRoot* xml = AddLoader();
    // Percentages as numbers or as digits in text; later items override earlier ones.
    nlohmann::json policy = {{{"name", "GroupA"}, {"percent", 5}},
                             {{"name", "GroupA"}, {"percent", 30}},
                             {{"name", "GroupB"}, {"percent", "30"}},
                             {{"name", "GroupC"}, {"percent", 20}},
                             {{"name", "GroupD"}, {"percent", 20}}};
    std::string document = GroupDocument(policy);
    // These are the edges of the ranges. The percentages add up to limits of 30, 60 and 80 for A,
    // B and C, and a draw belongs to the first group whose limit it does not pass: 30 is still A,
    // 31 is past 30 and goes to B, 81 is past 80 and goes to D.
    const std::vector<DrawCase> cases = {{1, "a", "GroupA"},  {30, "a", "GroupA"}, {31, "b", "GroupB"},
                                         {60, "b", "GroupB"}, {61, "c", "GroupC"}, {80, "c", "GroupC"},
                                         {81, "d", "GroupD"}, {99, "d", "GroupD"}, {100, "d", "GroupD"}};
    for (const DrawCase& c : cases) {
        SCOPED_TRACE("draw " + std::to_string(c.draw));
        PlayerPrefs::SetInt(StoredKeys::RandTotal, c.draw);
        ASSERT_TRUE(xml->ReadGroupNetJson(document));
        EXPECT_EQ(CatalogueNames(), *c.entry ? Names{c.entry} : Names{});
        // For GroupA this builds {"user_group":"GroupA"}. The whole text is compared, so an extra
        // field in the report would fail the test too.
        EXPECT_EQ(LastUserGroup(), R"({"user_group":")" + std::string(c.group) + R"("})");
    }
    // The 30 for A shows that the second GroupA item replaced the 5 and was not added to it.
    EXPECT_TRUE(log.Contains(LogType::Log, "percent :   A:30  B:30  C:20  D:20"));
}

// A stored draw outside 1 to 100 names no group and would leave the home page empty at
// every launch: it is drawn again, as a stored 0 is.
TEST_F(XMLRootTest, AStoredDrawOutsideItsRangeIsDrawnAgain) {
    AddPngThumbnails({"a", "b"});
    XMLRoot* xml = AddLoader();
    nlohmann::json policy = {{{"name", "GroupA"}, {"percent", 50}}, {{"name", "GroupB"}, {"percent", 50}}};
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, so
    // putting a minus before it would not give an int constant.
    for (int stored : {-5, -2147483647 - 1, 101, 1000, 2147483647}) {
        SCOPED_TRACE(stored);
        // Cleared so that the warning found below belongs to this value and not to an earlier
        // round.
        log.sink().Clear();
        PlayerPrefs::SetInt(StoredKeys::RandTotal, stored);
        ASSERT_TRUE(xml->ReadGroupNetJson(GroupDocument(policy)));
        int draw = PlayerPrefs::GetInt(StoredKeys::RandTotal, -1);
        // A new draw runs from 0 to 99, while a stored one is accepted from 1 to 100. A new draw
        // of 0 therefore serves this read but is drawn again at the next.
        EXPECT_GE(draw, 0);
        EXPECT_LE(draw, 99);
        EXPECT_TRUE(
            log.Contains(LogType::Warning, "\"RandTotal\" " + std::to_string(stored) + " is outside"));
        // The draw is random here, so only the size is checked: 0 to 50 gives a, and 51 to 99
        // gives b.
        EXPECT_EQ(CatalogueNames().size(), 1u);
    }
}

TEST_F(XMLRootTest, WithoutAPolicyEveryDrawFromOneUpGetsGroupD) {
    AddPngThumbnails({"a", "d"});
    XMLRoot* xml = AddLoader();
    // With no percentages the limits of A, B and C are 0, so a draw of 1 already passes them and
    // ends in D. A stored 0 would be drawn again and is not among these values.
    for (int draw : {1, 50, 99}) {
        PlayerPrefs::SetInt(StoredKeys::RandTotal, draw);
        ASSERT_TRUE(xml->ReadGroupNetJson(GroupDocument(nullptr)));
        EXPECT_EQ(CatalogueNames(), Names{"d"}) << draw;
    }
}

TEST_F(XMLRootTest, AStoredZeroIsDrawnAgainAndABadPercentReadsZero) {
    AddPngThumbnails({"a", "b", "c", "d"});
    XMLRoot* xml = AddLoader();
    nlohmann::json policy = {{{"name", "GroupA"}, {"percent", "lots"}},
                             {{"name", "GroupB"}, {"percent", 100}}};
    ASSERT_TRUE(xml->ReadGroupNetJson(GroupDocument(policy)));
    int draw = PlayerPrefs::GetInt(StoredKeys::RandTotal, -1);
    EXPECT_GE(draw, 0);
    EXPECT_LE(draw, 99);
    EXPECT_TRUE(log.Contains(LogType::Log, "RandTotal() : " + std::to_string(draw)));
    // The text "lots" gives a warning and counts as 0 for group A, instead of making the whole
    // document fail.
    EXPECT_TRUE(log.Contains(LogType::Warning, "not an integer"));
    EXPECT_EQ(PlayerInfo::groupA_Percent, 0);
    // A = 0, B = 100: only a draw of 0 gives A.
    EXPECT_EQ(CatalogueNames(), draw == 0 ? Names{"a"} : Names{"b"});
}

// ---- entries ----

// Only a name that could leave its folder or break a record name is refused; dots, spaces
// and letters of any script are ordinary names.
TEST_F(XMLRootTest, EntriesWithUnsafeOrUnknownTemplatesAreLeftOut) {
    // The third name holds a u with two dots, written as its two UTF-8 bytes. The s after it is no
    // hex digit, so the escape ends where it should.
    const Names shown = {"ok_1", "a.b", "r\xC3\xBCse", "a b", "Rose2"};
    AddPngThumbnails(shown);
    // Has to be stored before the root refreshes its player data. AddLoader then reuses that root,
    // which lets the first entry take the name of its saved record.
    PlayerPrefs::SetString(StoredKeys::PlayerData, R"(["ok_1-202104271005301234"])");
    GameRoot* root = CreateGameRoot();
    root->RefreshPlayerData();
    XMLRoot* xml = AddLoader();
    // The last name has a zero byte in the middle and is built with its length, since a plain
    // literal would end after the a.
    const Names unsafe = {
        "", "a-b", "a/b", "..", ".", "../Svg/ok_1", "a\\b", "a:b", "C:x", "-2021", std::string("a\0b", 3)};
    Names group = {"ok_1"};
    // The refused names stand between the first good one and the others, so the result also shows
    // that reading goes on past them.
    group.insert(group.end(), unsafe.begin(), unsafe.end());
    group.insert(group.end(), shown.begin() + 1, shown.end());
    group.push_back("no_thumbnail");
    PlayerPrefs::SetInt(StoredKeys::RandTotal, 50);
    ASSERT_TRUE(xml->ReadGroupNetJson(Document(group, {})));
    EXPECT_EQ(CatalogueNames(), shown);
    // An entry with a saved record is named after that record, while one without keeps its
    // template name.
    EXPECT_EQ(xml->levelXMLDict.at(0)->name, "ok_1-202104271005301234");
    EXPECT_EQ(xml->levelXMLDict.at(1)->name, "a.b");
    // Each refused name is logged once. A template without a thumbnail is dropped with no message,
    // as the next check shows.
    EXPECT_EQ(log.sink().Count("left out a catalogue entry"), unsafe.size());
    EXPECT_FALSE(log.Contains("no_thumbnail"));
}

TEST_F(XMLRootTest, EntryTypesAndNamesAreReadFromTheDocument) {
    AddPngThumbnails({"rose", "tulip"});
    XMLRoot* xml = AddLoader();
    nlohmann::json list = nlohmann::json::array({Entry("rose", 2), {{"type", 1}, {"svgname", "tulip"}}});
    nlohmann::json test = {{"GroupD", list}};
    PlayerPrefs::SetInt(StoredKeys::RandTotal, 50);
    ASSERT_TRUE(xml->ReadGroupNetJson(
        nlohmann::json{{"Test", test}, {"Recommend", nlohmann::json::object()}}.dump()));
    ASSERT_EQ(xml->levelXMLDict.size(), 2u);
    EXPECT_EQ(xml->levelXMLDict.at(0)->type, 2);
    EXPECT_EQ(xml->levelXMLDict.at(0)->picType, 2);
    EXPECT_EQ(xml->levelXMLDict.at(1)->picType, 1);
    EXPECT_EQ(xml->levelXMLDict.at(1)->svgInfoName, "tulip");
}

// ---- malformed documents ----

TEST_F(XMLRootTest, MalformedListsAreReportedAndTheGroupListStopsTheCatalogue) {
    AddPngThumbnails({"g0", "u0"});
    XMLRoot* xml = AddLoader();
    PlayerPrefs::SetInt(StoredKeys::RandTotal, 50);
    // The type is text where a number is expected, while the name itself is a known template.
    nlohmann::json badEntry = {{"type", "free"}, {"svgname", "g0"}};

    nlohmann::json badGroup = {{"Test", {{"GroupD", nlohmann::json::array({Entry("g0"), badEntry})}}},
                               {"Recommend", {{"Item", nlohmann::json::array({Entry("u0")})}}}};
    // One bad entry fails the whole group list, although the entry before it is good, and the menu
    // is not built.
    EXPECT_FALSE(xml->ReadGroupNetJson(badGroup.dump()));
    EXPECT_TRUE(log.Contains(LogType::Error, "Config 数据错误:"));
    EXPECT_TRUE(log.Contains(LogType::Error, "解析出错:"));
    EXPECT_EQ(menu.builds, 0);

    nlohmann::json badUpdates = {{"Test", {{"GroupD", nlohmann::json::array({Entry("g0")})}}},
                                 {"Recommend", {{"Item", "soon"}}}};
    // A bad update list weighs less: it is reported and dropped, and the catalogue is built from
    // the group alone.
    EXPECT_TRUE(xml->ReadGroupNetJson(badUpdates.dump()));
    EXPECT_TRUE(log.Contains(LogType::Error, "更新列表 解析出错!"));
    EXPECT_TRUE(xml->waitUpdateDict.empty());
    EXPECT_EQ(CatalogueNames(), Names{"g0"});

    // This text is cut off and does not parse at all, while the next one is valid JSON with an
    // array at the top.
    EXPECT_FALSE(xml->ReadGroupNetJson("{\"Test\": [1, 2"));
    EXPECT_FALSE(xml->ReadGroupNetJson("[]"));
    EXPECT_TRUE(log.Contains(LogType::Error, "not a JSON object"));

    // Missing "Test" and "Recommend" read as empty: an empty catalogue is still handed over.
    EXPECT_TRUE(xml->ReadGroupNetJson("{}"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "no \"Test\" object"));
    // The g0 of the earlier read is gone, so a read replaces the catalogue and does not add to it.
    EXPECT_TRUE(xml->levelXMLDict.empty());
}

// ---- loading: cache, remote copy, built-in copy ----

class CatalogueLoadTest : public CatalogueFixture {
  protected:
    // The built-in copy lists tulip and a good remote one lists rose, so the name shown is enough
    // to tell the source. The language is set to Chinese because with another one no request is
    // sent.
    void SetUp() override {
        CatalogueFixture::SetUp();
        AddPngThumbnails({"rose", "tulip"});
        WriteBuiltIn(Document({"tulip"}, {}));
        InterfaceLanguage::SetSystemLanguage("ChineseSimplified");
    }

    // Routes are added before the server starts, and the host is set once it runs. Call this
    // before Launch, so that the loader asks this server.
    void Serve(const std::function<void(LoopbackServer&)>& routes) {
        routes(server);
        ASSERT_TRUE(server.Start());
        XMLRoot::SetServerHost(server.Url("/"));
    }

    std::string cachePath() const { return (dataFolder() / "svgConfig_net_v2.txt").string(); }

    // Reopens the preferences before reading, so that the answer is what was saved and not just
    // what is held in memory.
    bool StoredFailed() {
        ReopenPrefs();
        return PlayerPrefs::GetString(StoredKeys::RequestNetState) == "failed";
    }

    LoopbackServer server;
};

TEST_F(CatalogueLoadTest, TheRemoteCatalogueIsFetchedOnceAndCachedForGood) {
    std::string remote = Document({"rose"}, {});
    Serve([&](LoopbackServer& s) { s.Answer(XMLRoot::kRemotePath, 200, remote); });
    Launch();
    EXPECT_EQ(XMLRoot::inst()->net_url, server.Url(XMLRoot::kRemotePath));
    EXPECT_EQ(CatalogueNames(), Names{"rose"});
    EXPECT_EQ(menu.builds, 1);
    EXPECT_EQ(server.hits, 1);
    EXPECT_EQ(FileUtil::ReadAllText(cachePath()), remote);
    EXPECT_TRUE(log.Contains(LogType::Log, "dataPath : " + cachePath()));
    EXPECT_TRUE(log.Contains(LogType::Log, "net config:  "));

    Relaunch();
    // The server and its counter outlive the relaunch, so a count that is still 1 means the second
    // launch used the cached text.
    Launch();
    EXPECT_EQ(server.hits, 1);
    EXPECT_EQ(CatalogueNames(), Names{"rose"});
    EXPECT_TRUE(log.Contains(LogType::Log, "local net config:  " + remote));
    EXPECT_FALSE(StoredFailed());
}

struct FailingServer {
    const char* name;
    std::function<void(LoopbackServer&)> routes;
};

class CatalogueRequestFailureTest : public CatalogueLoadTest,
                                    public ::testing::WithParamInterface<FailingServer> {};

// After a failed request nothing is cached, but the word "failed" is stored. The second launch
// then takes the built-in copy without a request, so the count stays at 1.
TEST_P(CatalogueRequestFailureTest, FallsBackToTheBuiltInCopyAndNeverAsksAgain) {
    Serve(GetParam().routes);
    Launch();
    EXPECT_EQ(CatalogueNames(), Names{"tulip"});
    EXPECT_EQ(menu.builds, 1);
    EXPECT_TRUE(log.Contains(LogType::Warning, "XMLRoot: the remote catalogue could not be read ("));
    EXPECT_EQ(server.hits, 1);
    EXPECT_FALSE(FileUtil::Exists(cachePath()));
    EXPECT_TRUE(StoredFailed());

    Relaunch();
    Launch();
    EXPECT_EQ(CatalogueNames(), Names{"tulip"});
    EXPECT_EQ(server.hits, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, CatalogueRequestFailureTest,
    ::testing::Values(
        FailingServer{"NotFound",
                      [](LoopbackServer& s) { s.Answer(XMLRoot::kRemotePath, 404, "gone", "text/plain"); }},
        FailingServer{"StallLongerThanFourSeconds", [](LoopbackServer& s) { s.Stall(XMLRoot::kRemotePath); }},
        FailingServer{"NotACatalogue",
                      [](LoopbackServer& s) {
                          // The status is 200 but the body is a web page, as the login page of a
                          // public network would be, so the status alone can't decide whether the
                          // answer is usable.
                          s.Answer(XMLRoot::kRemotePath, 200, "<html>Wi-Fi login</html>", "text/html");
                      }},
        // A server error told in JSON with status 200 must not empty the catalogue for good.
        FailingServer{"AnObjectWithoutTemplateLists",
                      [](LoopbackServer& s) {
                          s.Answer(XMLRoot::kRemotePath, 200, "{\"code\": 503, \"msg\": \"busy\"}");
                      }},
        // Well-formed, but no picture comes of it: kept, the menu would stay empty for good.
        FailingServer{
            "EmptyLists",
            [](LoopbackServer& s) { s.Answer(XMLRoot::kRemotePath, 200, R"({"Test":{},"Recommend":{}})"); }},
        FailingServer{"OnlyUnknownTemplates",
                      [](LoopbackServer& s) {
                          nlohmann::json list = {CatalogueFixture::Entry("not_shipped")};
                          // The draw is not fixed in this test, so the four groups get the same
                          // unknown template: whichever one is picked, nothing can be shown.
                          nlohmann::json test = {
                              {"GroupA", list}, {"GroupB", list}, {"GroupC", list}, {"GroupD", list}};
                          s.Answer(XMLRoot::kRemotePath, 200,
                                   nlohmann::json{{"Test", test}, {"Recommend", {{"Item", list}}}}.dump());
                      }}),
    CaseName());

TEST_F(CatalogueLoadTest, AnInterfaceOtherThanChineseUsesTheBuiltInCopy) {
    Serve([&](LoopbackServer& s) { s.Answer(XMLRoot::kRemotePath, 200, Document({"rose"}, {})); });
    InterfaceLanguage::SetSystemLanguage("English");
    Launch();
    // The address stays empty and the server has a good answer ready, so the count of 0 below
    // shows that no request was tried. The state "failed" is stored all the same.
    EXPECT_EQ(XMLRoot::inst()->net_url, "");
    EXPECT_EQ(CatalogueNames(), Names{"tulip"});
    EXPECT_EQ(server.hits, 0);
    EXPECT_TRUE(StoredFailed());
}

struct DamagedCache {
    const char* name;
    const char* text;
};

class DamagedCacheTest : public CatalogueLoadTest, public ::testing::WithParamInterface<DamagedCache> {};

TEST_P(DamagedCacheTest, GivesWayToTheBuiltInCopy) {
    // The server offers a good catalogue, so a count of 0 below means that the loader preferred
    // the built-in copy to asking.
    Serve([&](LoopbackServer& s) { s.Answer(XMLRoot::kRemotePath, 200, Document({"rose"}, {})); });
    ASSERT_TRUE(FileUtil::WriteAllTextAtomic(cachePath(), GetParam().text));
    Launch();
    EXPECT_EQ(CatalogueNames(), Names{"tulip"});
    EXPECT_EQ(server.hits, 0);
    // The unusable cache file is deleted but, unlike after a failed request, the state "failed" is
    // not stored.
    EXPECT_FALSE(FileUtil::Exists(cachePath()));
    EXPECT_FALSE(StoredFailed());
}

INSTANTIATE_TEST_SUITE_P(CachedTexts, DamagedCacheTest,
                         ::testing::Values(DamagedCache{"CutShort", "{\"Test\": {"},
                                           DamagedCache{"AnErrorAnswer",
                                                        "{\"code\": 503, \"msg\": \"busy\"}"},
                                           DamagedCache{"EmptyLists", R"({"Test":{},"Recommend":{}})"}),
                         CaseName());

TEST_F(CatalogueLoadTest, AnUnreadableBuiltInCopyBuildsNoMenu) {
    // With this state the loader goes straight to the built-in copy, which the next line removes,
    // so no source is left.
    PlayerPrefs::SetString(StoredKeys::RequestNetState, "failed");
    std::filesystem::remove(dir.path() / "assets" / "StreamingAssets" / "svgConfig.txt");
    // No menu will be built, so the launch waits for the error message instead.
    Launch([&] { return log.Contains("Http获取本地参数配表返回失败了：  "); });
    EXPECT_TRUE(log.Contains(LogType::Error, "Http获取本地参数配表返回失败了：  "));
    EXPECT_EQ(menu.builds, 0);
}

TEST_F(CatalogueLoadTest, TheShippedCatalogueReadsWithEveryEntry) {
    std::optional<std::string> shipped =
        FileUtil::ReadAllText(std::string(FENNICK_SOURCE_DIR) + "/assets/StreamingAssets/svgConfig.txt");
    // Has to stop the test when the file can't be read, because the optional is dereferenced next.
    ASSERT_TRUE(shipped);
    WriteBuiltIn(*shipped);
    nlohmann::json document = nlohmann::json::parse(*shipped);
    // A set, since a template may occur in more than one list and needs only one thumbnail.
    std::set<std::string> names;
    for (const char* group : {"GroupA", "GroupB", "GroupC", "GroupD"}) {
        for (const nlohmann::json& entry : document["Test"][group]) {
            names.insert(entry["svgname"].get<std::string>());
        }
    }
    for (const nlohmann::json& entry : document["Recommend"]["Item"]) {
        names.insert(entry["svgname"].get<std::string>());
    }
    AddPngThumbnails(Names(names.begin(), names.end()));
    InterfaceLanguage::SetSystemLanguage("English");
    // Day 30 allows (30 - 1) * 2 = 58 updates, so the expected size may count the full Recommend
    // list as long as it is no longer than that.
    SetLoginDay(30);
    // The expected size below takes GroupC, so 60 has to lie above A + B and at most at A + B + C.
    // A change to the shipped percentages may need another draw here.
    PlayerPrefs::SetInt(StoredKeys::RandTotal, 60);
    Launch();
    EXPECT_FALSE(log.Contains(LogType::Warning, "left out"));
    EXPECT_FALSE(log.Contains(LogType::Error, "数据错误"));
    size_t expected = document["Recommend"]["Item"].size() + document["Test"]["GroupC"].size();
    EXPECT_EQ(CatalogueNames().size(), expected);
}

} // namespace
