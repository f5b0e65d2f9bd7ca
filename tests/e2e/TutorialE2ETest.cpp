// The first-run tutorials played through the real program, headless, on a fresh install of
// each tutorial group: the step tutorial of groups "B" and "C" (for "B" from the start-up,
// whose loading screen offers the menu step; then zoom and move shown and confirmed, a
// colour picked, a fill, the palette demonstration, the background step on the finish
// button, the completion hints) and the timeline tutorial of group "A" (advanced by a
// pinch, a pan, a colour pick, a fill and a palette tag).
#include "ProgramFixture.h"
#include "TrackedEvents.h"
#include "data/StoredKeys.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/CaseName.h"

#include <filesystem>
#include <string>

namespace {
using Json = nlohmann::json;

constexpr bool kWithAnalytics = FENNICK_HAS_ANALYTICS;

const char* kFirstCatalogueCell =
    "MenuCanvas/MenuUI/HomePage/CenterPage/Content/GridRow/Grid/Content/MainCell/item";
const char* kMenuStepCell = "MenuCanvas/MenuUI/Guide1/GuideCell/item";
const char* kFirstColour = "ColoringCanvas/GamingUI/Pages/Viewport/Content/Page/Row0/Color0";
const char* kFirstTag = "ColoringCanvas/GamingUI/TagBar/Viewport/Content/TagItem";
const char* kFinishButton = "ColoringCanvas/GamingUI/TopBar/FinishButton";
const char* kZoomOk = "ColoringCanvas/GamingUI/Guide/ZoomStep/OKButton";
const char* kMoveOk = "ColoringCanvas/GamingUI/Guide/MoveStep/OKButton";
// The middle of the picture on the 540 x 960 screen: a piece of its colour layer.
const char* kPictureMiddle = "270 360";

std::string TapObject(const std::string& path) {
    return "tap-object " + path + "\nframes 3\n";
}
std::string DumpPrefs(const std::string& name) {
    return "dump-prefs WORK/" + name + ".json\n";
}

class TutorialE2ETest : public ProgramFixture {
  protected:
    // A fresh install in `group` that has agreed to the terms, with the catalogue's group
    // draw fixed so the first picture is always the same one.
    void Install(const std::string& group) {
        StoreBeforeLaunch([&] {
            PlayerPrefs::SetString(StoredKeys::PlayerABState, group);
            PlayerPrefs::SetInt(StoredKeys::RandTotal, 1);
            PlayerPrefs::SetInt(StoredKeys::UserPermission, 1);
        });
    }
    // The main scene at once.
    int Run(const std::string& script) { return RunProgram(script, "--scene MainScene --size 540x960"); }
    // The whole start-up: splash (no resource server), loading screen, menu.
    int Launch(const std::string& script) { return RunProgram(script, "--lang en --size 540x960"); }
    std::string Pref(const Json& prefs, const std::string& key) {
        return prefs.contains(key) ? prefs[key]["value"].dump() : "absent";
    }
};

class StepTutorialE2ETest : public TutorialE2ETest, public ::testing::WithParamInterface<const char*> {};
} // namespace

TEST_P(StepTutorialE2ETest, ANewPlayerFollowsTheStepTutorialToItsEnd) {
    bool menuStep = std::string(GetParam()) == "B";
    Install(GetParam());
    // Group "B" enters through the menu step's cell; "C" gets no menu step.
    std::string enter = menuStep ? "await-log InitGudie =======> player is\nframes 10\n" + DumpPrefs("menu") +
                                       TapObject(kMenuStepCell)
                                 : "frames 30\n" + TapObject(kFirstCatalogueCell);
    std::string script = enter + "frames 20\nwait 1.2\n" + DumpPrefs("zoom") + TapObject(kZoomOk) +
                         "wait 1\n" + TapObject(kMoveOk) + "wait 1.5\n" + DumpPrefs("board") +
                         TapObject(kFirstColour) + DumpPrefs("picked") + "tap " + kPictureMiddle +
                         "\nframes 10\nwait 5.5\n" + DumpPrefs("pages") + TapObject(kFinishButton) +
                         "wait 4.2\n" + DumpPrefs("background") + TapObject(kFinishButton) + "frames 10\n" +
                         DumpPrefs("finished");
    ASSERT_EQ(menuStep ? Launch(script) : Run(script), 0) << Output();

    if (menuStep) {
        EXPECT_EQ(Pref(Read("menu.json"), "GuideFisterEnter"), "\"true\"") << "the menu step was offered";
    }
    Json zoom = Read("zoom.json");
    EXPECT_EQ(Pref(zoom, "GuideIndex"), "1") << "the first picture opens on the zoom step";
    Json board = Read("board.json");
    EXPECT_EQ(Pref(board, "GuideIndex"), "3");
    EXPECT_EQ(Pref(board, "2"), "\"true\"");
    EXPECT_EQ(Pref(board, "3"), "\"true\"") << "the move step was confirmed";
    Json picked = Read("picked.json");
    EXPECT_EQ(Pref(picked, "GuideIndex"), "4") << "the colour pick ends the palette step";
    EXPECT_EQ(Pref(picked, "4"), "\"true\"");
    Json pages = Read("pages.json");
    EXPECT_EQ(Pref(pages, "GuideSetColor"), "\"true\"") << "the tap filled a piece";
    EXPECT_EQ(Pref(pages, "GuideIndex"), "5") << "the palette demonstration ran after the fill";
    EXPECT_EQ(Pref(pages, "5"), "\"true\"");
    Json background = Read("background.json");
    EXPECT_EQ(Pref(background, "GuideSetBG"), "\"true\"");
    EXPECT_EQ(Pref(background, "GuideIndex"), "999") << "the background step closes the tutorial";
    Json finished = Read("finished.json");
    EXPECT_EQ(Pref(finished, "fisterOpenEnd"), "1") << "the completion screen showed its first hints";
    EXPECT_EQ(Pref(finished, "GuideSystemState"), "absent");
    EXPECT_NE(Output().find("fisterOpenEnd ==> -1"), std::string::npos);

    if (!kWithAnalytics) {
        return;
    }
    auto step = [](int n) { return Json{{"step", n}}; };
    const std::pair<const char*, int> steps[] = {
        {"guide_step_show", 2},    {"guide_step_complet", 2}, {"guide_step_show", 3},
        {"guide_step_complet", 3}, {"guide_step_show", 4},    {"guide_step_complet", 4},
        {"guide_step_show", 5},    {"guide_step_complet", 5}, {"guide_step_complet", 5},
        {"guide_step_show", 6},    {"guide_step_complet", 6}};
    std::vector<TrackedEvent> expected;
    for (const auto& [name, n] : steps) {
        expected.push_back({name, step(n)});
    }
    if (menuStep) {
        // The menu step's cell enters the picture (which shows the zoom step), then reports.
        expected.insert(expected.begin() + 1, {"guide_step_complete", step(1)});
        expected.insert(expected.begin(), {"guide_step_show", step(1)});
    }
    ExpectInOrder(TrackedEvents(dir.str() + "/data/analytics.jsonl"), expected);
}

INSTANTIATE_TEST_SUITE_P(Groups, StepTutorialE2ETest, ::testing::Values("B", "C"), CaseName());

TEST_F(TutorialE2ETest, ANewPlayerOfGroupAFollowsTheTimelineToItsEnd) {
    Install("A");
    std::string script = "frames 30\n" + TapObject(kFirstCatalogueCell) + "frames 20\nwait 1.5\n" +
                         DumpPrefs("intro") + "pinch 270 450 2.0 0.05\nframes 10\n" + DumpPrefs("zoomed") +
                         "wait 1.5\ndrag 270 450 70 450 0.15\nframes 10\n" + DumpPrefs("moved") +
                         "wait 1.5\n" + TapObject(kFirstColour) + "tap " + kPictureMiddle + "\nframes 10\n" +
                         TapObject(kFirstTag) + "frames 10\n" + DumpPrefs("done");
    ASSERT_EQ(Run(script), 0) << Output();

    EXPECT_EQ(Pref(Read("intro.json"), "GuideSystemState"), "absent");
    EXPECT_EQ(Pref(Read("zoomed.json"), "step1Scale"), "\"hased\"") << "the pinch moved the timeline on";
    EXPECT_EQ(Pref(Read("moved.json"), "step2Move"), "\"hased\"") << "the pan moved the timeline on";
    Json done = Read("done.json");
    EXPECT_EQ(Pref(done, "step3Click"), "\"true\"");
    EXPECT_EQ(Pref(done, "step4SetColor"), "\"true\"");
    EXPECT_EQ(Pref(done, "step5ClickTag"), "\"true\"");
    EXPECT_EQ(Pref(done, "GuideSystemState"), "\"finished\"") << "the tag tap ended the timeline";
    EXPECT_NE(Output().find("新手教程情况"), std::string::npos);
}
