/*
 * Exercises how a picture is entered, continued, restarted and deleted, and which record ends up
 * in the saved list. Tests put stored records, preferences and ad state in place, call Launch,
 * then enter through a cell, a dialog controller or EnterGame, and step frames because colouring
 * starts later than the click. Invoking SuccessSaveDataEvent plays the part of finishing a
 * picture, the moment a new record joins the list. The last two suites cover the grid's layout by
 * screen shape and the tutorial's menu step.
 */
#include "coloring/GamingUI.h"
#include "data/StoredKeys.h"
#include "menus/MainCountineUI.h"
#include "menus/MenuStateDump.h"
#include "menus/MyCountineUI.h"
#include "menus/MyListScrollView.h"
#include "platform/core/MethodRegistry.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/lists/ItemTemplate.h"
#include "scenes/MainSceneBuilder.h"
#include "startup/GameState.h"
#include "support/CaseName.h"
#include "unit/menus/MenuFixture.h"

#include <optional>

namespace {
// Template of the catalogue's entry 0, so tapping CatalogueCell(0) is expected to give records
// that begin with this name.
const char* kCat = "animal_cat";
} // namespace

class UIMainTest : public MenuFixture {
  protected:
    UIMain& Menu() const { return *UIMain::Instance(); }
    GamingUI& Coloring() const { return *GamingUI::Instance(); }
    // A null reference counts as closed, and so does a panel that is active itself but sits under
    // an inactive parent.
    static bool Open(const Ref<GameObject>& panel) { return panel && panel->activeInHierarchy(); }
    // Both alphas must match, so a state with the menu and the colouring screen visible together,
    // or with neither, is not taken for the menu.
    bool MenuShown() const { return Menu().menuUI->alpha() == 1.0f && Menu().gamingUI->alpha() == 0.0f; }
    // The default tells a key that was never written from one holding empty text, which is what
    // continuing from My works is expected to store.
    std::string PlayingId() const { return PlayerPrefs::GetString(StoredKeys::CurrentPlayingId, "<absent>"); }
};

// A fresh install: the first picture opens at once under a new record, without the
// interstitial that is ready, and the next entry is no longer the first.
TEST_F(UIMainTest, TheFirstEntryAfterAFreshInstallSkipsTheInterstitial) {
    // An ad is ready, so the count of zero below shows that the first entry skips it and not that
    // there was none to show.
    ads.interstitialReady = true;
    Launch();
    std::string record = std::string(kCat) + "-" + StampNow();
    Tap(*CatalogueCell(0)->itemButton);
    Step(2);

    EXPECT_EQ(ads.interstitialsShown, 0);
    EXPECT_EQ(PlayerPrefs::GetString(StoredKeys::FirstEnterPic), "False");
    EXPECT_TRUE(log.Contains("插屏广告不播放"));
    EXPECT_TRUE(Coloring().playing);
    EXPECT_EQ(Coloring().levelName, record) << "the template name, \"-\" and the time stamp";
    EXPECT_EQ(PlayingId(), kCat);
    EXPECT_FALSE(Open(Menu().loading_go));
    EXPECT_EQ(Menu().gamingUI->alpha(), 1.0f);
    EXPECT_TRUE(Sent("choose_template", "\"position\":\"home\""));
    EXPECT_TRUE(Sent("start_editor", "\"position\":\"home\""));
    EXPECT_TRUE(SavedRecords().empty()) << "a record joins the list only when it is finished";

    // Stands in for finishing the picture; until this point the list is still empty.
    UIMain::SuccessSaveDataEvent.Invoke();
    EXPECT_EQ(SavedRecords(), std::vector<std::string>{record});
}

// With a finished picture on the device the entry waits for the interstitial to close;
// colouring starts one frame after it did.
TEST_F(UIMainTest, ALaterEntryStartsColouringOneFrameAfterTheInterstitialCloses) {
    // The record belongs to another template: it makes this a later entry, while the tapped cat
    // still has no record of its own.
    SetSavedRecords({"mandala_sun-202001010000000000"});
    ads.interstitialReady = true;
    Launch();
    Tap(*CatalogueCell(0)->itemButton);
    Step(2);
    ASSERT_EQ(ads.interstitialsShown, 1);
    EXPECT_TRUE(Sent("interstitial_request", "\"position\":\"enter\""));
    EXPECT_EQ(GameState::currentGameState, currentState::interstitial);
    EXPECT_FALSE(Coloring().playing);
    EXPECT_TRUE(Open(Menu().loading_go)) << "the loading overlay stays up during the ad";

    ads.CloseInterstitial();
    EXPECT_FALSE(Coloring().playing) << "not in the close callback itself";
    EXPECT_TRUE(ads.interstitialClose.empty()) << "the continuation unregistered itself";
    // A single frame on purpose: together with the check before it, this pins the start to the
    // very next frame after the close.
    Step();
    EXPECT_TRUE(Coloring().playing);
    EXPECT_TRUE(Sent("interstitial_show", "\"position\":\"enter\""));
}

// A later entry with no interstitial ready goes straight to colouring. The close action normally
// removes itself when it runs, as the test above shows; here no ad closes, so it is never run and
// remains registered.
TEST_F(UIMainTest, WithoutAnInterstitialColouringStartsAtOnce) {
    SetSavedRecords({"mandala_sun-202001010000000000"});
    Launch();
    Tap(*CatalogueCell(0)->itemButton);
    Step(2);
    EXPECT_EQ(ads.interstitialsShown, 0);
    EXPECT_TRUE(Coloring().playing);
    EXPECT_FALSE(ads.interstitialClose.empty()) << "the close action stays registered";
}

// A record name is the template, a dash and the stamp, so a template that contains a dash or path
// characters, or is empty, is refused with nullopt and an error in the log rather than turned into
// a name.
TEST_F(UIMainTest, RecordNamesAreASafeTemplateNameAndEighteenDigitsOfLocalTime) {
    EXPECT_EQ(UIMain::NewRecordName("rose"), "rose-202104271005301234");
    // Fourteen digits cover the year down to the second and four more the fraction: 999900 ends
    // the name as 9999, which makes eighteen.
    now = LocalClock::Make(2021, 12, 31, 23, 59, 59, 999900);
    EXPECT_EQ(UIMain::NewRecordName("A1_b"), "A1_b-202112312359599999");
    for (const char* unsafe : {"", "a-b", "../x", "a/b", "..", "a:b"}) {
        EXPECT_EQ(UIMain::NewRecordName(unsafe), std::nullopt) << unsafe;
    }
    EXPECT_TRUE(log.Contains(LogType::Error, "is not a plain template name"));
}

// The catalogue's continue dialog restarts the newest record: a second record of the same
// template, keyed with the old record's name; the old one is never changed.
TEST_F(UIMainTest, RestartFromTheCatalogueMakesASecondRecordKeyedByTheOldName) {
    std::string old = NewRecord(kCat);
    SetSavedRecords({old});
    Launch();
    std::string fresh = std::string(kCat) + "-" + StampNow();
    // The dialog controller acts on whatever record it was last given, so Init has to come before
    // the click.
    MainCountineUI::Instance()->InitCountineUI(old, Svg(kCat), 0, "free");
    MainCountineUI::Instance()->OnClickDuplicate();
    // Checked before any frame is stepped: the overlay is up within the click itself.
    EXPECT_TRUE(Open(Menu().loading_go));
    Step(2);

    EXPECT_EQ(GameState::currentPicPostion, "home");
    EXPECT_EQ(Coloring().levelName, fresh);
    EXPECT_EQ(PlayingId(), old);
    EXPECT_TRUE(Sent("choose_restart", "\"position\":\"home\""));
    EXPECT_TRUE(Sent("start_editor", "\"position\":\"home\""));
    UIMain::SuccessSaveDataEvent.Invoke();
    EXPECT_EQ(SavedRecords(), (std::vector<std::string>{old, fresh}));
}

// Contrast with the restart from the catalogue above: the new record is named the same way, but
// the playing id is the bare template name instead of the old record's name.
TEST_F(UIMainTest, RestartFromMyWorksIsKeyedByTheTemplate) {
    std::string old = NewRecord(kCat);
    SetSavedRecords({old});
    Launch();
    std::string fresh = std::string(kCat) + "-" + StampNow();
    MyCountineUI::Instance()->InitMyCountineUI(old, Svg(kCat), 0, "free");
    MyCountineUI::Instance()->OnClickDuplicate();
    Step(2);

    // The state spells this "myPic" while the event below carries "mypic"; the comparisons are
    // case-sensitive, so the two must not be unified by accident.
    EXPECT_EQ(GameState::currentPicPostion, "myPic");
    EXPECT_EQ(Coloring().levelName, fresh);
    EXPECT_EQ(PlayingId(), kCat);
    EXPECT_TRUE(Sent("start_editor", "\"position\":\"mypic\""));
    UIMain::SuccessSaveDataEvent.Invoke();
    EXPECT_EQ(SavedRecords(), (std::vector<std::string>{old, fresh}));
}

// My works reaches older records, which the catalogue never opens: they are continued as
// they are, keyed with empty text, and finishing them adds nothing to the list.
TEST_F(UIMainTest, ContinueFromMyWorksOpensTheChosenRecord) {
    std::string older = NewRecord(kCat);
    std::string newer = NewRecord(kCat);
    SetSavedRecords({older, newer});
    Launch();
    // Two lookups with different answers for the same template: this one returns the earliest
    // match in the list, the catalogue entry the latest.
    EXPECT_EQ(Menu().isHasFileSaved(kCat), older) << "the first in list order";
    EXPECT_EQ(EntryAt(0)->name, newer) << "the catalogue shows the newest";

    MyCountineUI::Instance()->InitMyCountineUI(older, Svg(kCat), 0, "free");
    MyCountineUI::Instance()->OnClickContinue();
    Step(2);
    EXPECT_EQ(Coloring().levelName, older);
    EXPECT_EQ(PlayingId(), "");
    EXPECT_TRUE(Sent("choose_continue", "\"position\":\"mypic\""));
    UIMain::SuccessSaveDataEvent.Invoke();
    EXPECT_EQ(SavedRecords(), (std::vector<std::string>{older, newer}));

    // The last argument chooses between continuing (false) and restarting (true). No frame is
    // stepped before the check, so levelName has to be set within the call.
    Menu().EnterGame(newer, Svg(kCat), false);
    EXPECT_EQ(Coloring().levelName, newer) << "the catalogue's continue goes on with its record";
}

// Finishing a continued record lists nothing new: neither a picture the player entered
// before and left unfinished, nor a record the player has deleted since.
TEST_F(UIMainTest, FinishingAContinuedRecordBringsNoOtherRecordBack) {
    std::string kept = NewRecord(kCat);
    SetSavedRecords({kept});
    Launch();
    // Leaves a second record pending, so the finish below would list it if the event used the last
    // new record instead of the one being coloured.
    Menu().EnterGame("animal_fish", Svg("animal_fish"), false);
    ASSERT_NE(Coloring().levelName, kept) << "a new record, left unfinished";
    MyCountineUI::Instance()->InitMyCountineUI(kept, Svg(kCat), 0, "free");
    MyCountineUI::Instance()->OnClickContinue();
    Step(2);
    ASSERT_EQ(Coloring().levelName, kept);
    UIMain::SuccessSaveDataEvent.Invoke();
    EXPECT_EQ(SavedRecords(), std::vector<std::string>{kept}) << "continued from My works";

    // The controller still holds the kept record from the Init above, so this restarts that one.
    MyCountineUI::Instance()->OnClickDuplicate();
    Step(2);
    std::string restarted = Coloring().levelName;
    UIMain::SuccessSaveDataEvent.Invoke();
    ASSERT_EQ(SavedRecords(), (std::vector<std::string>{kept, restarted}));
    // Init again with the restarted record, otherwise the delete would hit the kept one.
    MyCountineUI::Instance()->InitMyCountineUI(restarted, "", 0, "free");
    MyCountineUI::Instance()->OnClickDelete();
    Menu().EnterGame(kept, Svg(kCat), false);
    ASSERT_EQ(Coloring().levelName, kept);
    UIMain::SuccessSaveDataEvent.Invoke();
    EXPECT_EQ(SavedRecords(), std::vector<std::string>{kept}) << "continued from the catalogue";
}

// Work left unfinished is not listed, yet entering its picture again, from the catalogue
// or from the continue dialog of an older record, continues it; finished, it is listed
// and a later entry follows the list again.
TEST_F(UIMainTest, UnfinishedWorkIsContinuedWhenThePictureIsEnteredAgain) {
    const std::string fish = "animal_fish";
    std::string old = NewRecord(kCat);
    SetSavedRecords({old});
    Launch();
    Menu().EnterGame(fish, Svg(fish), false);
    Step(2);
    std::string unfinished = Coloring().levelName;
    Coloring().BackMenuPanel();
    // Another picture is entered in between, so the unfinished fish must be remembered per
    // template and not merely as the last thing entered.
    Menu().EnterGame("mandala_sun", Svg("mandala_sun"), false);
    Step(2);
    Coloring().BackMenuPanel();
    Menu().EnterGame(fish, Svg(fish), false);
    Step(2);
    EXPECT_EQ(Coloring().levelName, unfinished) << "from the catalogue";
    Coloring().BackMenuPanel();
    EXPECT_EQ(SavedRecords(), std::vector<std::string>{old}) << "not listed until finished";

    // Restarting makes a new unfinished record of the cat next to the finished one. The dialog
    // below is given the old name, yet the unfinished record must open.
    Menu().EnterGame(old, Svg(kCat), true);
    Step(2);
    std::string restarted = Coloring().levelName;
    ASSERT_NE(restarted, old);
    Coloring().BackMenuPanel();
    MainCountineUI::Instance()->InitCountineUI(old, Svg(kCat), 0, "free");
    MainCountineUI::Instance()->OnClickContinue();
    Step(2);
    EXPECT_EQ(Coloring().levelName, restarted) << "from the continue dialog of the older record";

    UIMain::SuccessSaveDataEvent.Invoke();
    EXPECT_EQ(SavedRecords(), (std::vector<std::string>{old, restarted}));
    // Finishing clears the unfinished entry, so the next entry by the old name opens the old
    // record instead of the restarted one.
    EXPECT_EQ(Menu().UnfinishedRecordOf(kCat), "");
    Menu().EnterGame(old, Svg(kCat), false);
    EXPECT_EQ(Coloring().levelName, old) << "the continue dialog's record again";
}

// The name is well formed but no such record was ever stored. The load fails, and the entry must
// undo what it began: menu visible again, loading overlay gone, no colouring.
TEST_F(UIMainTest, ContinuingARecordThatIsNotSavedGivesUpBackInTheMenu) {
    Launch();
    MyCountineUI::Instance()->InitMyCountineUI("animal_cat-202001010000000000", Svg(kCat), 0, "free");
    MyCountineUI::Instance()->OnClickContinue();
    Step(2);
    EXPECT_TRUE(log.Contains(LogType::Error, "加载 error～～～"));
    EXPECT_FALSE(Coloring().playing);
    EXPECT_TRUE(MenuShown());
    EXPECT_FALSE(Open(Menu().loading_go));
}

// A cell whose picture file is missing hands over no SVG text: nothing opens, so no blank
// picture can be finished into a record of its own.
TEST_F(UIMainTest, APictureWithoutItsSvgTextIsNotOpened) {
    std::string kept = NewRecord(kCat);
    SetSavedRecords({kept});
    Launch();
    Menu().EnterGame("animal_fish", "", false);
    Step(2);
    EXPECT_FALSE(Coloring().playing);
    EXPECT_TRUE(MenuShown());
    EXPECT_FALSE(Open(Menu().loading_go));
    EXPECT_TRUE(log.Contains(LogType::Error, "has no SVG text"));
    // Nothing was opened, so a finish arriving now has no record to add and the list must stay as
    // it was.
    UIMain::SuccessSaveDataEvent.Invoke();
    EXPECT_EQ(SavedRecords(), std::vector<std::string>{kept});

    // The same refusal on the other path, where true asks for a restart of the record.
    Menu().OnFromMyListEnterGame(kept, "", true);
    Step(2);
    EXPECT_FALSE(Coloring().playing);
    UIMain::SuccessSaveDataEvent.Invoke();
    EXPECT_EQ(SavedRecords(), std::vector<std::string>{kept}) << "a restart from My works";
}

// Deleting a record takes it off the list and both grids: the catalogue entry falls back
// to the template's older record, then to the bare template; the gallery empties.
TEST_F(UIMainTest, DeleteFallsBackToTheOlderRecordThenToTheTemplate) {
    // The fish lies between the two cats, so the fallback has to match by template and cannot just
    // take the neighbouring record.
    std::string older = NewRecord(kCat);
    std::string other = NewRecord("animal_fish");
    std::string newer = NewRecord(kCat);
    SetSavedRecords({older, other, newer});
    Launch();
    ASSERT_EQ(EntryAt(0)->name, newer);
    ASSERT_EQ(MyGrid().GetItemsCount(), 3);
    EXPECT_EQ(MenuStateDump::Dump()["myWorks"], (nlohmann::json{newer, other, older})) << "newest first";

    // Deletes through the My works controller, as a player would; the record name alone identifies
    // what goes, so the SVG text is left empty.
    auto remove = [](const std::string& record) {
        MyCountineUI::Instance()->InitMyCountineUI(record, "", 0, "free");
        MyCountineUI::Instance()->OnClickDelete();
    };
    remove(newer);
    EXPECT_EQ(EntryAt(0)->name, older);
    EXPECT_EQ(SavedRecords(), (std::vector<std::string>{older, other}));
    EXPECT_EQ(MyGrid().GetItemsCount(), 2);
    EXPECT_TRUE(Sent("choose_delete", "\"position\":\"mypic\""));
    // Counted after the removal: three records less one gives 2.
    EXPECT_TRUE(Added("{\"finish_pic_count\":2}")) << "the records now in My works";

    remove(older);
    remove(other);
    EXPECT_EQ(EntryAt(0)->name, kCat);
    EXPECT_EQ(MyGrid().GetItemsCount(), 0);
    EXPECT_TRUE(Open(Menu().myNone_go)) << "the empty-gallery placeholder";
    EXPECT_EQ(SavedRecords(), std::vector<std::string>{});
    // Frames for the cell to be redrawn with the template's thumbnail before it is examined.
    Step(2);
    EXPECT_TRUE(Shows(*CatalogueCell(0), "Svg/animal_cat")) << "the template's own thumbnail again";
}

// A screen size with the cell sizes and column count expected for it. The two sizes agree on the
// phone shape, both 600, but differ on the tablet shapes, 376.67 against 367.67, so they need
// separate fields.
struct ScreenShape {
    int width;
    int height;
    float catalogueCell;
    float myWorksCell;
    int columns;
};

class UIMainShapeTest : public UIMainTest, public ::testing::WithParamInterface<ScreenShape> {};

// Two columns of 600 on a phone; three on a tablet shape, from a ratio of exactly 0.6.
TEST_P(UIMainShapeTest, CellsAndColumnsFollowTheScreenShape) {
    ScreenShape shape = GetParam();
    Launch(shape.width, shape.height);
    EXPECT_FLOAT_EQ(Menu().mainGridItem->size().x, shape.catalogueCell);
    // The item measured here follows the catalogue's size; the My works size applies to the scroll
    // view's own item and grid, checked below.
    EXPECT_FLOAT_EQ(Menu().myGridItem->size().y, shape.catalogueCell);
    EXPECT_FLOAT_EQ(MyListScrollView::Instance()->myItem->size().x, shape.myWorksCell);
    EXPECT_EQ(Grid().ColumnsCount(), shape.columns);
    // EXPECT_FLOAT_EQ tolerates only rounding in the last places, so a cell computed as, say, 1130
    // / 3 would not pass for 376.67.
    EXPECT_FLOAT_EQ(Grid().CellSize().x, shape.catalogueCell);
    EXPECT_FLOAT_EQ(MyGrid().CellSize().x, shape.myWorksCell);
    SvgItem* second = CatalogueCell(1);
    ASSERT_NE(second, nullptr);
    float gap = MainSceneBuilder::GridGap(shape.catalogueCell);
    EXPECT_GT(gap, 20.0f) << "the cells and their gaps fit the width";
}

// The ratios are 0.5625, 0.6 and 0.625. The middle row sits exactly on the limit, so it fails if
// the comparison stops including 0.6.
INSTANTIATE_TEST_SUITE_P(Shapes, UIMainShapeTest,
                         ::testing::Values(ScreenShape{1080, 1920, 600.0f, 600.0f, 2},
                                           ScreenShape{1152, 1920, 376.67f, 367.67f, 3},
                                           ScreenShape{1200, 1920, 376.67f, 367.67f, 3}),
                         CaseName());

// A player group and whether it should see the step; offered serves as the expected value of the
// panel, the stored key and the event alike.
struct GuideCase {
    const char* group;
    bool offered;
};

class UIMainGuideTest : public UIMainTest, public ::testing::WithParamInterface<GuideCase> {};

// Only group "B" gets the menu step, once; entering its cell ends it.
TEST_P(UIMainGuideTest, TheMenuStepIsOfferedToGroupBOnce) {
    // Stored before Launch, so the group is already known when the menu comes up.
    PlayerPrefs::SetString(StoredKeys::PlayerABState, GetParam().group);
    Launch();
    Menu().EnterGuideStep1();
    EXPECT_TRUE(log.Contains(std::string("InitGudie =======> player is  ") + GetParam().group));
    EXPECT_EQ(Open(Menu().guide1_go), GetParam().offered);
    // The key must be written only when the step was really shown; for the other groups it stays
    // absent.
    EXPECT_EQ(PlayerPrefs::HasKey(StoredKeys::GuideFisterEnter), GetParam().offered);
    EXPECT_EQ(Sent("guide_step_show", "{\"step\":1}"), GetParam().offered);
    // The rest taps the guide's cell, which the groups without the step do not get to see.
    if (!GetParam().offered) {
        return;
    }
    // This is a cell of the guide panel's own, flagged as a guide item, and not the catalogue's
    // cell 0; both refer to the same entry. One tap closes the step, reports it complete and moves
    // the guide index on to 1.
    SvgItem* cell = Menu().guide1_go->GetComponentInChildren<SvgItem>();
    ASSERT_TRUE(cell->isGiudeItem);
    EXPECT_EQ(cell->xml, EntryAt(0)) << "the cell shows the catalogue's first picture";
    Tap(*cell->itemButton);
    Step(2);
    EXPECT_FALSE(Open(Menu().guide1_go));
    EXPECT_TRUE(Sent("guide_step_complete", "{\"step\":1}"));
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::GuideIndex), 1) << "the picture opens on the zoom step";

    // The same call that opened the panel above must now leave it closed, although the group is
    // still "B".
    Menu().EnterGuideStep1();
    EXPECT_FALSE(Open(Menu().guide1_go)) << "offered once";
}

// The group letter becomes the case's name; gtest requires these to be unique and without
// punctuation or spaces.
INSTANTIATE_TEST_SUITE_P(Groups, UIMainGuideTest,
                         ::testing::Values(GuideCase{"A", false}, GuideCase{"B", true},
                                           GuideCase{"C", false}),
                         [](const auto& info) { return std::string(info.param.group); });
