// The menu played through the real program, headless, with scripts: a picture chosen in
// the catalogue and finished joins My works under a new record; in the next run My works
// continues exactly that record. The whole loop of play (fill, finish, save, next picture,
// continue, restart, delete) keeps the records right and reports its events in order.
#include "ProgramFixture.h"
#include "TrackedEvents.h"
#include "data/StoredKeys.h"
#include "platform/storage/PlayerPrefs.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {
using Json = nlohmann::json;

// The save reaches the album through the ad module, and events leave through the
// analytics module; a build without them plays the same loop without both.
constexpr bool kWithAds = FENNICK_HAS_ADS;
constexpr bool kWithAnalytics = FENNICK_HAS_ANALYTICS;

const char* kFirstCatalogueCell =
    "MenuCanvas/MenuUI/HomePage/CenterPage/Content/GridRow/Grid/Content/MainCell/item";
const char* kFirstMyWorksCell = "MenuCanvas/MenuUI/MyPage/MyPanel/Viewport/Content/MyCell/item";
const char* kCatalogueCell = "MenuCanvas/MenuUI/HomePage/CenterPage/Content/GridRow/Grid/Content/MainCell";
const char* kMyWorksCell = "MenuCanvas/MenuUI/MyPage/MyPanel/Viewport/Content/MyCell";
const char* kPaintArea = "ColoringCanvas/GamingUI/PaintArea";
const char* kFirstColour = "ColoringCanvas/GamingUI/Pages/Viewport/Content/Page/Row0/Color0";
const char* kFinishButton = "ColoringCanvas/GamingUI/TopBar/FinishButton";
const char* kBackButton = "ColoringCanvas/GamingUI/TopBar/BackButton";
const char* kSaveButton = "EndAndCountineCanvas/Buttons/SaveButton";
const char* kRestartButton = "EndAndCountineCanvas/Buttons/RestartButton";
const char* kDeleteButton = "EndAndCountineCanvas/Buttons/DeleteButton";
const char* kConfirmDelete = "PopupCanvas/DeletePopup/Panel/ConfirmButton";
const char* kMainButton = "EndAndCountineCanvas/CountineButton"; // next picture, or continue
const char* kCloseButton = "EndAndCountineCanvas/TopButtons/CloseButton";
const char* kRateLaterButton = "EncourageCanvas/Card/LaterButton";
const char* kHomeTab = "MenuCanvas/MenuUI/BottomBar/HomeTab";
const char* kMyWorksTab = "MenuCanvas/MenuUI/BottomBar/MyWorksTab";

struct Point {
    int x = 0;
    int y = 0;
};

// Script lines: a tap, then the frames that what it starts needs; a state dump.
std::string TapObject(const std::string& path, int frames) {
    return "tap-object " + path + "\nframes " + std::to_string(frames) + "\n";
}
std::string TapAt(Point p, int frames) {
    return "tap " + std::to_string(p.x) + " " + std::to_string(p.y) + "\nframes " + std::to_string(frames) +
           "\n";
}
std::string DumpState(const std::string& name) {
    return "dump-state WORK/" + name + ".json\n";
}
std::string DumpPrefs(const std::string& name) {
    return "dump-prefs WORK/" + name + ".json\n";
}

// Centres of the objects at `path` in a dump-ui list, in reading order (rows from the top,
// each from the left): a recycling grid lists its cells in no particular order.
std::vector<Point> CentresOf(const Json& ui, const std::string& path) {
    std::vector<Point> centres;
    for (const Json& entry : ui) {
        if (entry["path"] == path) {
            const Json& r = entry["rect"];
            centres.push_back({static_cast<int>(r[0].get<float>() + r[2].get<float>() / 2.0f),
                               static_cast<int>(r[1].get<float>() + r[3].get<float>() / 2.0f)});
        }
    }
    std::sort(centres.begin(), centres.end(),
              [](Point a, Point b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    return centres;
}

// Colour and finish of every piece of a colouring-screen state.
Json PieceStates(const Json& state) {
    Json states = Json::array();
    for (const Json& piece : state["pieces"]) {
        states.push_back({piece["color"], piece["bling"]});
    }
    return states;
}

std::vector<size_t> ChangedPieces(const Json& before, const Json& after) {
    Json a = PieceStates(before);
    Json b = PieceStates(after);
    std::vector<size_t> changed;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] != b[i]) {
            changed.push_back(i);
        }
    }
    return changed;
}

bool IsRecordOf(const std::string& record, const std::string& templateName) {
    return std::regex_match(record, std::regex(templateName + "-[0-9]{18}"));
}

// The properties every picture event carries, for a free picture.
Json PictureEvent(int id, const std::string& position) {
    return {{"is_new", false}, {"template_type", "free"}, {"upadte_time", ""},
            {"id", id},        {"source", "normal"},      {"position", position}};
}

class MenuE2ETest : public ProgramFixture {
  protected:
    // The catalogue group is drawn at the first launch, and a draw of 0 is drawn again at the
    // next one; these tests span launches, so they start from a fixed draw.
    void SetUp() override {
        StoreBeforeLaunch([] { PlayerPrefs::SetInt(StoredKeys::RandTotal, 1); });
    }
    // Runs the program's main scene with a script.
    int Run(const std::string& script) { return RunProgram(script, "--scene MainScene --size 1080x1920"); }
};
} // namespace

TEST_F(MenuE2ETest, AFinishedPictureIsContinuedFromMyWorksInTheNextRun) {
    std::string finish = std::string("frames 30\n") + "tap-object " + kFirstCatalogueCell +
                         "\n"
                         "frames 20\n"
                         "expect-log 插屏广告不播放\n"
                         "tap-object ColoringCanvas/GamingUI/TopBar/FinishButton\n"
                         "frames 20\n"
                         "tap-object EndAndCountineCanvas/TopButtons/CloseButton\n"
                         "frames 20\n"
                         "tap-object MenuCanvas/MenuUI/BottomBar/MyWorksTab\n"
                         "frames 20\n"
                         "screenshot WORK/myworks.png\n"
                         "dump-prefs WORK/prefs.json\n";
    ASSERT_EQ(Run(finish), 0) << Output();
    Json prefs = Read("prefs.json");
    Json records = Json::parse(prefs["playerData"]["value"].get<std::string>());
    ASSERT_EQ(records.size(), 1u);
    std::string record = records[0];
    EXPECT_TRUE(std::regex_match(record, std::regex("[a-z_]+-[0-9]{18}"))) << record;
    EXPECT_EQ(prefs["FirstEnterPic"]["value"], "False");
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "data" / (record + "_save.png")))
        << "its progress image shows in My works";

    std::string resume = std::string("frames 30\n") + "tap-object MenuCanvas/MenuUI/BottomBar/MyWorksTab\n" +
                         "frames 10\n" + "tap-object " + kFirstMyWorksCell +
                         "\n"
                         "frames 20\n"
                         "tap-object EndAndCountineCanvas/CountineButton\n"
                         "frames 20\n"
                         "dump-state WORK/state.json\n"
                         "dump-prefs WORK/prefs2.json\n";
    ASSERT_EQ(Run(resume), 0) << Output();
    Json state = Read("state.json");
    EXPECT_EQ(state["levelName"], record);
    EXPECT_EQ(state["playing"], true);
    EXPECT_EQ(Read("prefs2.json")["CurrentPlayingId"]["value"], "") << "a record continued from My works";
}

TEST_F(MenuE2ETest, TheLoopOfPlayKeepsTheRecordsAndReportsItsEventsInOrder) {
    // Launch: a new player's catalogue, and where its cells and the paint area lie.
    ASSERT_EQ(Run("frames 30\ndump-state WORK/launch.json\ndump-ui WORK/launch-ui.json\n"), 0) << Output();
    Json catalogue = Read("launch.json")["menu"]["catalogue"];
    ASSERT_GE(catalogue.size(), 2u);
    const std::string first = catalogue[0]["template"];
    const std::string second = catalogue[1]["template"];
    const int firstId = catalogue[0]["id"];
    const int secondId = catalogue[1]["id"];
    ASSERT_EQ(catalogue[1]["name"], second) << "the second picture is not started yet";
    Json launchUi = Read("launch-ui.json");
    std::vector<Point> catalogueCells = CentresOf(launchUi, kCatalogueCell);
    std::vector<Point> paintArea = CentresOf(launchUi, kPaintArea);
    ASSERT_FALSE(catalogueCells.empty());
    ASSERT_EQ(paintArea.size(), 1u);

    // The first picture: one fill, finish, save to the album, then the next picture, which
    // is finished as it is and closed to the menu.
    std::string play = "frames 10\n" + TapAt(catalogueCells[0], 5) + DumpState("opened") +
                       TapObject(kFirstColour, 2) + TapAt(paintArea[0], 2) + DumpState("painted") +
                       TapObject(kFinishButton, 3) + DumpState("finished") + TapObject(kSaveButton, 3) +
                       TapObject(kMainButton, 5) + DumpState("next") + TapObject(kFinishButton, 3) +
                       TapObject(kCloseButton, 3) + TapObject(kMyWorksTab, 3) + DumpState("myworks") +
                       "dump-ui WORK/myworks-ui.json\n";
    ASSERT_EQ(Run(play), 0) << Output();
    Json opened = Read("opened.json");
    const std::string record = opened["levelName"];
    EXPECT_TRUE(IsRecordOf(record, first)) << record;
    EXPECT_EQ(opened["playing"], true);
    Json painted = Read("painted.json");
    std::vector<size_t> filled = ChangedPieces(opened, painted);
    ASSERT_EQ(filled.size(), 1u) << "the tap fills one piece";
    Json selected = painted["selected"];
    EXPECT_EQ(painted["pieces"][filled[0]]["color"],
              painted["palette"][selected[0].get<int>()][selected[1].get<int>()]);
    EXPECT_EQ(Read("finished.json")["menu"]["myWorks"], Json::array({record}));
    EXPECT_EQ(std::filesystem::exists(dir.path() / "data" / "Pictures" / (record + "_CaptureImg.png")),
              kWithAds)
        << "the saved picture is in the album when the build has the SDK's ad module";
    Json next = Read("next.json");
    const std::string nextRecord = next["levelName"];
    EXPECT_TRUE(IsRecordOf(nextRecord, second)) << "next opens the first unstarted picture: " << nextRecord;
    EXPECT_EQ(next["playing"], true);
    Json myWorks = Read("myworks.json")["menu"];
    EXPECT_EQ(myWorks["page"], "myworks");
    EXPECT_EQ(myWorks["myWorks"], Json::array({nextRecord, record})) << "newest first";
    std::vector<Point> myCells = CentresOf(Read("myworks-ui.json"), kMyWorksCell);
    ASSERT_EQ(myCells.size(), 2u);

    // Next run: continue the first record from My works, restart it from the catalogue's
    // continue dialog and finish the new record (the third own picture: the rating is asked
    // and put off), then delete that one from My works.
    std::string keep = "frames 30\n" + TapObject(kMyWorksTab, 3) + TapAt(myCells[1], 3) +
                       TapObject(kMainButton, 5) + DumpState("continued") + TapObject(kBackButton, 3) +
                       TapObject(kHomeTab, 3) + TapAt(catalogueCells[0], 3) + TapObject(kRestartButton, 5) +
                       DumpState("restarted") + DumpPrefs("restarted-prefs") + TapObject(kFinishButton, 3) +
                       TapObject(kRateLaterButton, 3) + TapObject(kCloseButton, 3) +
                       TapObject(kMyWorksTab, 3) + DumpState("three") + TapAt(myCells[0], 3) +
                       TapObject(kDeleteButton, 3) + TapObject(kConfirmDelete, 3) + DumpState("deleted") +
                       DumpPrefs("deleted-prefs");
    ASSERT_EQ(Run(keep), 0) << Output();
    Json continued = Read("continued.json");
    EXPECT_EQ(continued["levelName"], record);
    EXPECT_EQ(PieceStates(continued), PieceStates(painted)) << "the fill is restored";
    Json restarted = Read("restarted.json");
    const std::string restartRecord = restarted["levelName"];
    EXPECT_TRUE(IsRecordOf(restartRecord, first) && restartRecord != record) << restartRecord;
    EXPECT_EQ(PieceStates(restarted), PieceStates(opened)) << "a restarted picture starts unpainted";
    EXPECT_EQ(Read("restarted-prefs.json")["CurrentPlayingId"]["value"], record);
    Json three = Read("three.json")["menu"];
    EXPECT_EQ(three["myWorks"], Json::array({restartRecord, nextRecord, record}));
    EXPECT_EQ(three["catalogue"][0]["name"], restartRecord) << "the cell shows the newest record";
    Json deleted = Read("deleted.json")["menu"];
    EXPECT_EQ(deleted["myWorks"], Json::array({nextRecord, record}));
    EXPECT_EQ(deleted["catalogue"][0]["name"], record) << "the cell falls back to the older record";
    EXPECT_EQ(deleted["emptyGallery"], false);
    EXPECT_EQ(Json::parse(Read("deleted-prefs.json")["playerData"]["value"].get<std::string>()),
              Json::array({record, nextRecord}));

    // The events of all three runs, in the order they happened.
    if (!kWithAnalytics) {
        return;
    }
    const Json none = Json::object();
    auto closedToMenu = [](int id) {
        Json properties = PictureEvent(id, "home");
        properties["way"] = "close_button";
        return properties;
    };
    ExpectInOrder(TrackedEvents(dir.str() + "/data/analytics.jsonl"),
                  {
                      {"start_home", none},
                      {"start_home", none},
                      {"choose_template", PictureEvent(firstId, "home")},
                      {"start_editor", PictureEvent(firstId, "home")},
                      {"complete", PictureEvent(firstId, "home")},
                      {"enter_share", PictureEvent(firstId, "home")},
                      {"save_click", PictureEvent(firstId, "home")},
                      {"next_click", {{"template_type", "free"}}},
                      {"complete", PictureEvent(secondId, "home")},
                      {"enter_share", PictureEvent(secondId, "home")},
                      {"share_back_home", closedToMenu(secondId)},
                      {"enter_mypic", none},
                      {"start_home", none},
                      {"enter_mypic", none},
                      {"choose_template", PictureEvent(firstId, "mypic")},
                      {"choose_continue", PictureEvent(firstId, "mypic")},
                      {"start_editor", PictureEvent(firstId, "mypic")},
                      {"enter_home", none},
                      {"choose_template", PictureEvent(firstId, "home")},
                      {"choose_restart", PictureEvent(firstId, "home")},
                      {"start_editor", PictureEvent(firstId, "home")},
                      {"rate_show", none},
                      {"complete", PictureEvent(firstId, "home")},
                      {"enter_share", PictureEvent(firstId, "home")},
                      {"rate_later", none},
                      {"share_back_home", closedToMenu(firstId)},
                      {"enter_mypic", none},
                      {"choose_template", PictureEvent(firstId, "mypic")},
                      {"choose_delete", PictureEvent(firstId, "mypic")},
                  });
}

// A picture coloured in part and left by the back button is not finished, so it does not
// join My works; its cell opens it again as it was left, also in the next run.
TEST_F(MenuE2ETest, UnfinishedWorkIsThereWhenItsCellIsEnteredAgainAlsoAfterARestart) {
    const std::string options = "--size 1080x1920 --scene MainScene --sdk interstitial=none";
    ASSERT_EQ(RunProgram("frames 30\ndump-ui WORK/launch-ui.json\n", options), 0) << Output();
    Json launchUi = Read("launch-ui.json");
    std::vector<Point> cells = CentresOf(launchUi, kCatalogueCell);
    std::vector<Point> paintArea = CentresOf(launchUi, kPaintArea);
    ASSERT_FALSE(cells.empty());
    ASSERT_EQ(paintArea.size(), 1u);

    std::string play = "frames 10\n" + TapAt(cells[0], 5) + DumpState("opened") + TapObject(kFirstColour, 2) +
                       TapAt(paintArea[0], 2) + DumpState("painted") + TapObject(kBackButton, 5) +
                       DumpState("menu") + TapAt(cells[0], 5) + DumpState("again");
    ASSERT_EQ(RunProgram(play, options), 0) << Output();
    Json painted = Read("painted.json");
    ASSERT_EQ(ChangedPieces(Read("opened.json"), painted).size(), 1u) << "the tap fills one piece";
    EXPECT_EQ(Read("menu.json")["menu"]["myWorks"], Json::array()) << "an unfinished picture is not a work";
    Json again = Read("again.json");
    EXPECT_EQ(again["levelName"], painted["levelName"]);
    EXPECT_EQ(PieceStates(again), PieceStates(painted)) << "the fill is there";

    ASSERT_EQ(RunProgram("frames 30\n" + TapAt(cells[0], 5) + DumpState("restarted"), options), 0)
        << Output();
    Json restarted = Read("restarted.json");
    EXPECT_EQ(restarted["levelName"], painted["levelName"]);
    EXPECT_EQ(PieceStates(restarted), PieceStates(painted)) << "the fill is there after a restart";
    EXPECT_EQ(restarted["menu"]["myWorks"], Json::array());
}
