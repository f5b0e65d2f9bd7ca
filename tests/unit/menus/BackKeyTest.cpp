// The back key (Escape; Android's back) on every screen of the main scene does what the
// screen's own back or close control does: one table of screens, what opens them, and
// what a press must leave behind.
#include "platform/ui/BackKey.h"
#include "coloring/GamingUI.h"
#include "completion/EndAndCountineCanvas.h"
#include "data/StoredKeys.h"
#include "effects/ConfirmPopupUI.h"
#include "menus/MenuStateDump.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/CanvasGroup.h"
#include "support/CaseName.h"
#include "unit/menus/MenuFixture.h"

#include <functional>

namespace {
using Json = nlohmann::ordered_json;
// Case's opener takes the fixture by reference and the fixture takes Case as its parameter, so the
// class has to be named before either is defined.
class BackKeyTest;

struct Case {
    const char* name;
    const char* key;
    // Runs after Launch and before the press, and has to leave the screen under test in front.
    std::function<void(BackKeyTest&)> open;
    // What the press leaves: the screen shown, the open panels and whether the record lives.
    const char* screen;
    // The menu page underneath, which is checked even while a picture is open: the palette row
    // expects "coloring" with "home".
    const char* page;
    // Compared whole, so an empty array demands that no panel is left open. Json{"quitPopup"}
    // builds a one-element array, not a string.
    Json open_after;
    bool colouring;
    bool completionShown;
};

class BackKeyTest : public MenuFixture, public ::testing::WithParamInterface<Case> {
  public:
    // What the table's openers play.
    using MenuFixture::SavedRecords;
    using MenuFixture::Step;
    using MenuFixture::Svg;
    using MenuFixture::Tap;

  protected:
    // Down and up are queued with a frame between them, so the press is handled in a frame of its
    // own. The two frames after the release let the screen react before the state is read.
    void Press(const std::string& key) {
        Input::QueueKey(key, true);
        Step(1);
        Input::QueueKey(key, false);
        Step(2);
    }
};

const char* kCat = "animal_cat";

// The instance is dereferenced unchecked, so call this only after Launch has built the scene.
UIMain& Menu() {
    return *UIMain::Instance();
}

void EnterCat(BackKeyTest& f) {
    Menu().EnterGame(kCat, BackKeyTest::Svg(kCat), false);
    f.Step(2);
}

// Tapping the tab first puts the menu on the "myworks" page, which the rows using this expect to
// find again after the press. The dialog is filled from the first saved record, so at least one
// must be stored: front() on an empty list is undefined.
void OpenMyWorksDialog(BackKeyTest& f) {
    f.Tap(*GameObject::Find("MenuCanvas/MenuUI/BottomBar/MyWorksTab")->transform());
    EndAndCountineCanvas::Instance()->InitBaseInfo(f.SavedRecords().front(), BackKeyTest::Svg(kCat), 0,
                                                   "free", panelType::mypic);
    f.Step(2);
}

// Judged by the canvas's alpha, so a canvas that is still partly faded in counts as shown.
bool CompletionShown() {
    return EndAndCountineCanvas::Instance()->shareCanvas->alpha() > 0.0f;
}

} // namespace

TEST_P(BackKeyTest, DoesWhatTheScreensOwnBackControlDoes) {
    const Case& screen = GetParam();
    std::string record = NewRecord(kCat);
    // The record is stored before Launch, so the menu is built with it and My Works has something
    // to open.
    SetSavedRecords({record});
    Launch();
    screen.open(*this);

    Press(screen.key);
    Json state = MenuStateDump::Dump();
    EXPECT_EQ(state["screen"], screen.screen);
    EXPECT_EQ(state["page"], screen.page);
    EXPECT_EQ(state["open"], screen.open_after);
    EXPECT_EQ(GamingUI::Instance()->playing, screen.colouring);
    EXPECT_EQ(CompletionShown(), screen.completionShown);
    // The whole list is compared, so a record lost, added or renamed by the press fails here in
    // every row, not just in the one about deleting.
    EXPECT_EQ(SavedRecords(), std::vector<std::string>{record}) << "the back key never deletes";
    EXPECT_FALSE(Application::quitRequested()) << "leaving the game is only ever asked";
}

// Each row gives its name, the key, the opener, then the expected screen, page, open panels,
// colouring and completion. Where two layers are up, one press may take only the upper one:
// closing the palette popup leaves colouring true, and closing the delete question leaves
// completionShown true.
INSTANTIATE_TEST_SUITE_P(
    Screens, BackKeyTest,
    ::testing::Values(
        Case{"ColouringLeavesThePictureForTheMenu", BackKey::kDesktopKey, EnterCat, "menu", "home",
             Json::array(), false, false},
        Case{"AndroidsBackKeyToo", BackKey::kAndroidKey, EnterCat, "menu", "home", Json::array(), false,
             false},
        Case{"TheCompletionScreenCloses", BackKey::kDesktopKey,
             [](BackKeyTest& f) {
                 EnterCat(f);
                 PlayerPrefs::SetString(StoredKeys::GuideSystemState, "done");
                 GamingUI::Instance()->OnFinishedButton();
                 f.Step(2);
             },
             "menu", "home", Json::array(), false, false},
        Case{"TheContinueDialogCloses", BackKey::kDesktopKey, OpenMyWorksDialog, "menu", "myworks",
             Json::array(), false, false},
        Case{"TheDeleteQuestionKeepsTheRecordAndTheDialog", BackKey::kDesktopKey,
             [](BackKeyTest& f) {
                 OpenMyWorksDialog(f);
                 EndAndCountineCanvas::Instance()->OnClickDelete();
             },
             "menu", "myworks", Json::array(), false, true},
        Case{"ThePictureRewardPopupCloses", BackKey::kDesktopKey,
             [](BackKeyTest&) { Menu().RewardPopupUIState(true); }, "menu", "home", Json::array(), false,
             false},
        Case{"TheNoVideoPopupCloses", BackKey::kDesktopKey,
             [](BackKeyTest&) { Menu().NoAdPopupUIState(true); }, "menu", "home", Json::array(), false,
             false},
        Case{"ThePalettePopupClosesOverThePicture", BackKey::kDesktopKey,
             [](BackKeyTest& f) {
                 EnterCat(f);
                 Menu().RewardBoardPopupUIState(true);
             },
             "coloring", "home", Json::array(), true, false},
        Case{"TheSettingsClose", BackKey::kDesktopKey, [](BackKeyTest&) { Menu().SettingPanelState(true); },
             "menu", "home", Json::array(), false, false},
        Case{"TheContactPanelCloses", BackKey::kDesktopKey,
             [](BackKeyTest&) { Menu().ContactPanelState(true); }, "menu", "home", Json::array(), false,
             false},
        Case{"MyWorksGoesBackToTheHomePage", BackKey::kDesktopKey,
             [](BackKeyTest& f) {
                 // Needs no Step of its own: a tap already runs two frames, one for the touch's
                 // start and one for its end.
                 f.Tap(*GameObject::Find("MenuCanvas/MenuUI/BottomBar/MyWorksTab")->transform());
             },
             "menu", "home", Json::array(), false, false},
        Case{"TheHomePageAsksWhetherToLeave", BackKey::kDesktopKey, [](BackKeyTest&) {}, "menu", "home",
             Json{"quitPopup"}, false, false},
        Case{"TheQuestionToLeaveIsAnsweredStay", BackKey::kDesktopKey,
             [](BackKeyTest&) { Menu().quitPopup->Ask([] { Application::Quit(); }); }, "menu", "home",
             Json::array(), false, false},
        Case{"LoadingTakesNoBackKey", BackKey::kDesktopKey, [](BackKeyTest&) { Menu().LoadingUIState(true); },
             "menu", "home", Json{"loading"}, false, false}),
    CaseName());

// The question to leave, answered: the game ends after the frame.
using LeaveQuestionTest = MenuFixture;

// Calls the menu's handler directly instead of queueing a key, then confirms through the popup.
// Together with the table's row that stays, it covers both answers to the question.
TEST_F(LeaveQuestionTest, LeavingIsConfirmedByItsButton) {
    Launch();
    Menu().OnMenuBackKey();
    ASSERT_TRUE(Menu().quitPopup->IsOpen());
    Menu().quitPopup->OnClickConfirm();
    EXPECT_TRUE(Application::quitRequested());
    // The quit request is static state of Application, so it would outlive this test and fail the
    // table's check that nothing asked to quit.
    Application::ResetQuit();
}
