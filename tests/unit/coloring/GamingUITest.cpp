/*
 * Drives the colouring screen through GamingUI's own handlers and checks pieces, materials, stored
 * preferences and what is handed to the menu, the tutorial and the ads. A test opens a picture
 * under a record name, selects a palette colour, taps document points turned into screen pixels,
 * then leaves, pauses or finishes. Progress is stored under the record name with the suffixes
 * "_ColorArr" and "_WithBlingArr", which later openings read back. Preferences, the ad facade and
 * the tutorial state steer what an opening does, so tests set them before the call they affect.
 */
#include "coloring/CGameMain.h"
#include "coloring/ColoringStateDump.h"
#include "data/StoredKeys.h"
#include "menus/MenuNotice.h"
#include "picture/SvgImport.h"
#include "picture/SvgPivot.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/PlayerPrefsX.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "support/CaseName.h"
#include "tutorial/GuideManager.h"
#include "unit/coloring/ColoringScreenFixture.h"
#include "unit/coloring/FakeAdFacade.h"

#include <limits>
#include <tuple>

namespace {
const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

// Two colour pieces (red, blue), a red piece beside the first, and a background.
const char* kPicture =
    "<svg xmlns='http://www.w3.org/2000/svg' width='500' height='500' viewBox='0 0 500 500'>"
    "<g id='bg'><rect width='500' height='500' fill='#eeeeee'/></g>"
    "<g id='color'><rect x='100' y='100' width='100' height='100' fill='red'/>"
    "<rect x='300' y='100' width='100' height='100' fill='blue'/>"
    "<rect x='203' y='100' width='60' height='100' fill='red'/></g></svg>";
} // namespace

class GamingUITest : public ColoringScreenFixture {
  protected:
    // The screen is built without a picture, so each test can set preferences before its first
    // opening.
    void SetUp() override {
        ColoringScreenFixture::SetUp();
        BuildScreen();
    }
    void Open(const std::string& record = "pic-1") {
        OpenPicture(record, kPicture);
        // The pieces are indexed 0 first red, 1 blue, 2 second red and 3 background, although the
        // background comes first in the document. A failed ASSERT leaves only this helper, not the
        // test, and Piece then throws on a bad index.
        ASSERT_EQ(ui->coloringPieceArr.size(), 4u);
    }
    ColoringPiece& Piece(size_t i) { return *ui->coloringPieceArr.at(i); }
    // A point of the document (pixels, y down) on the screen.
    Vector3 DocPoint(float x, float y) const {
        // The document's centre (250, 250) sits on the root, and y is flipped. The point (150,
        // 150) becomes one unit left of the root and one above it. This ignores the root's scale,
        // so it holds only while the picture is not zoomed.
        Vector3 root = SvgPivot::Instance()->transform()->position();
        Vector3 world{root.x + (x - 250.0f) / 100.0f, root.y - (y - 250.0f) / 100.0f, 0.0f};
        Vector3 screen = Camera::main()->WorldToScreenPoint(world);
        return {screen.x, screen.y, 0.0f};
    }
    // Goes through the same handler as a palette button being switched on. The slot is not matched
    // to the colour: many tests select blue with the default slot.
    void Select(Color c, PaletteSlot slot = {0, 0}) { ui->OnToggleChange(c, slot, true); }
    std::shared_ptr<Material> MaterialOf(ColoringPiece& p) {
        return p.GetComponent<MeshRenderer>()->sharedMaterial();
    }
    static RectTransform* Rect(const Component* c) { return static_cast<RectTransform*>(c->transform()); }
};

TEST_F(GamingUITest, TapsWithoutAColourEraseAndBringTheColourBack) {
    Open();
    ui->clickCheck(DocPoint(150, 150));
    EXPECT_EQ(Piece(0).CurColor(), GamingUI::kDefaultColor) << "an unpainted piece stays unpainted";

    Select(kRed);
    ui->clickCheck(DocPoint(150, 150));
    // From here the paint colour is white and taps toggle: the first tap removes the red, and the
    // next one restores it from what the piece remembers.
    ui->OnToggleSetDefault();
    EXPECT_EQ(ui->curPaintColor.color, Color::white());
    ui->clickCheck(DocPoint(150, 150));
    EXPECT_EQ(Piece(0).CurColor().color, GamingUI::kDefaultColor.color) << "erased";
    ui->clickCheck(DocPoint(150, 150));
    EXPECT_EQ(Piece(0).CurColor().color, kRed) << "the second tap brings the colour back";

    ui->clickCheck(DocPoint(20, 480));
    // An untouched background reads kDefaultColorBg; the tap changes it to the unpainted colour
    // the other pieces use.
    EXPECT_EQ(Piece(3).CurColor(), GamingUI::kDefaultColor)
        << "an unpainted background takes the unpainted colour";
}

TEST_F(GamingUITest, ATapFillsTheHitNearestToTheFinger) {
    Open();
    // Blue is selected for red pieces on purpose: a fill does not require the piece's own colour,
    // and blue shows clearly which piece took it.
    Select(kBlue);
    // Both red pieces lie within the tap's radius; the finger is on the second one.
    ui->clickCheck(DocPoint(205, 150));
    // The first red piece ends at x 200 and the second starts at 203, so x 205 is 2 pixels inside
    // the second and 5 away from the first. The tap at 198 mirrors this for the first piece.
    EXPECT_EQ(Piece(2).CurColor().color, kBlue);
    EXPECT_EQ(Piece(0).CurColor(), GamingUI::kDefaultColor);
    ui->clickCheck(DocPoint(198, 150));
    EXPECT_EQ(Piece(0).CurColor().color, kBlue);
}

// The player zoomed in and dragged the picture aside: taps still land on the piece under
// the finger, on either side of the border between two pieces.
TEST_F(GamingUITest, ATapAfterAPanAndAZoomFillsThePieceUnderTheFinger) {
    Open();
    Select(kBlue);
    Transform* root = SvgPivot::Instance()->transform();
    root->setLocalScale(root->localScale() * 2.5f);
    root->Translate({1.0f, -1.5f, 0.0f});
    // DocPoint assumes an unscaled root, so this version sends the point through the root's
    // transform, which applies the zoom and the shift. The local x of 204 is -0.46, and it lies
    // one document pixel inside the second red piece.
    auto onScreen = [&](float x, float y) {
        Vector3 world = root->TransformPoint({(x - 250.0f) / 100.0f, -(y - 250.0f) / 100.0f, 0.0f});
        Vector3 screen = Camera::main()->WorldToScreenPoint(world);
        return Vector3{screen.x, screen.y, 0.0f};
    };
    ui->clickCheck(onScreen(204, 150));
    EXPECT_EQ(Piece(2).CurColor().color, kBlue);
    EXPECT_EQ(Piece(0).CurColor(), GamingUI::kDefaultColor);
    ui->clickCheck(onScreen(199, 150));
    EXPECT_EQ(Piece(0).CurColor().color, kBlue);
    ui->clickCheck(onScreen(350, 120));
    EXPECT_EQ(Piece(1).CurColor().color, kBlue);
}

// A square on a square: the tap in the middle of the top square touches both at the same
// point, and the square drawn on top is the one filled.
TEST_F(GamingUITest, ATapOnStackedPiecesFillsThePieceDrawnOnTop) {
    // Both squares are centred on (250, 250), so distance to the finger cannot decide between them
    // there. The point (100, 100) lies only in the bottom square, since the top one covers 200 to
    // 300.
    OpenPicture("stack-1", "<svg xmlns='http://www.w3.org/2000/svg' width='500' height='500'><g id='color'>"
                           "<rect x='50' y='50' width='400' height='400' fill='red'/>"
                           "<rect x='200' y='200' width='100' height='100' fill='blue'/></g></svg>");
    ASSERT_EQ(ui->coloringPieceArr.size(), 2u);
    Select(kBlue);
    ui->clickCheck(DocPoint(250, 250));
    EXPECT_EQ(Piece(1).CurColor().color, kBlue) << "the top square";
    EXPECT_EQ(Piece(0).CurColor(), GamingUI::kDefaultColor);
    Select(kRed);
    ui->clickCheck(DocPoint(100, 100));
    EXPECT_EQ(Piece(0).CurColor().color, kRed) << "the bottom square where it shows";
    EXPECT_EQ(Piece(1).CurColor().color, kBlue);
}

TEST_F(GamingUITest, SelectingHighlightsOnlyUnpaintedPiecesOfThatColourAndDeselectingClearsThem) {
    Open();
    // Kept before any selection, because highlighting swaps the piece's material and deselecting
    // must put exactly this one back.
    std::shared_ptr<Material> own = MaterialOf(Piece(1));
    Select(kBlue, {0, 1});
    ui->clickCheck(DocPoint(150, 150)); // the first red piece is now painted blue, with bling

    Select(kRed, {0, 0});
    EXPECT_EQ(MaterialOf(Piece(0)), ui->blingMat) << "painted: keeps its material";
    EXPECT_EQ(MaterialOf(Piece(1)), own) << "another colour";
    EXPECT_EQ(MaterialOf(Piece(2)), ui->highLightMat);

    // The slot identifies the button that went off. Switching palette buttons can report the old
    // one after the new one is selected, and acting on that would clear the fresh selection.
    ui->OnToggleChange(kBlue, {0, 1}, false);
    EXPECT_EQ(ui->toggleOnPos, (PaletteSlot{0, 0})) << "turning off another button changes nothing";
    EXPECT_EQ(MaterialOf(Piece(2)), ui->highLightMat);

    ui->OnToggleChange(kRed, {0, 0}, false);
    EXPECT_EQ(ui->toggleOnPos, PaletteSlot::none());
    EXPECT_EQ(ui->curPaintColor, GamingUI::kNoPaint);
    EXPECT_EQ(MaterialOf(Piece(2)), own);
}

TEST_F(GamingUITest, ATapThatUnpaintsAPieceOfTheSelectedColourHighlightsItAgain) {
    Open();
    // Without bling, a painted piece does not get the bling material, so the material checks here
    // concern the highlight alone.
    ui->blingToggle->setIsOn(false);
    Select(kRed);
    ui->clickCheck(DocPoint(150, 150));
    EXPECT_NE(MaterialOf(Piece(0)), ui->highLightMat);
    // Tapping a piece with the colour it already has removes the paint. Red is still selected, so
    // the piece counts as unpainted red again and must be highlighted.
    ui->clickCheck(DocPoint(150, 150));
    EXPECT_EQ(Piece(0).CurColor(), GamingUI::kDefaultColor);
    EXPECT_EQ(MaterialOf(Piece(0)), ui->highLightMat);
}

TEST_F(GamingUITest, FinishDuringTheFirstTutorialStartsTheBackgroundStepOnce) {
    PlayerPrefs::SetString(StoredKeys::PlayerABState, "B");
    RecordHandOver();
    int saved = 0;
    // The counter is a local captured by reference. The fixture's TearDown clears this event,
    // which keeps later tests from calling into a variable that is gone.
    UIMain::SuccessSaveDataEvent.Add(Delegate<>(&saved, [&saved] { ++saved; }));

    // These values are given before the opening and come back unchanged in the completion record
    // checked below.
    ui->InitCurrentPicInfo("svg text", 7, "free");
    Open();
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::GuideIndex), 1) << "the first opening starts the zoom step";

    ui->OnFinishedButton();
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::GuideIndex), 5) << "the background step";
    EXPECT_EQ(PlayerPrefs::GetString(StoredKeys::GuideSetBG), "true");
    EXPECT_EQ(saved, 0);
    EXPECT_TRUE(handOver.completions.empty());
    Step(250); // the background step plays to its end

    // GuideSetBG is now "true", so this second press no longer starts the background step and goes
    // on to save and hand over the picture.
    ui->OnFinishedButton();
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::GuideIndex), 5);
    EXPECT_EQ(saved, 1);
    std::vector<RecordingHandOver::Completion> expected{{"pic-1", "svg text", 7, "free"}};
    EXPECT_EQ(handOver.completions, expected);
    EXPECT_EQ(PlayerPrefsX::GetColorArray("pic-1_ColorArr").size(), 4u);
    EXPECT_EQ(UIMain::Instance()->menuUI->alpha(), 1.0f) << "the menu is back behind the completion screen";
    EXPECT_TRUE(ui->playing) << "the picture stays loaded for the completion screen";
}

// The tutorial is bound to the stored guide state, not to the record: leaving sets it to "none",
// and reopening the same record then stays in normal mode while the opening count still rises from
// 1 to 2.
TEST_F(GamingUITest, OpeningStartsTheTutorialOfTheGroupAndCountsOpenings) {
    PlayerPrefs::SetString(StoredKeys::PlayerABState, "A");
    Open();
    GuideManager* timeline = GuideManager::Instance();
    ASSERT_TRUE(timeline);
    EXPECT_EQ(timeline->gameMode, GameMode::gudie);
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::NewVersionGuide), 1);
    ui->BackToMenu("back_menu");
    EXPECT_EQ(PlayerPrefs::GetString(StoredKeys::GuideSystemState), "none") << "left during the introduction";
    Open();
    EXPECT_EQ(timeline->gameMode, GameMode::normal) << "a finished tutorial never starts again";
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::NewVersionGuide), 2);
}

TEST_F(GamingUITest, TheOpeningCountStopsAtTheLargestInt) {
    // One more opening would overflow a signed int, which is undefined behaviour in C++, so the
    // count has to stay where it is.
    PlayerPrefs::SetInt(StoredKeys::NewVersionGuide, std::numeric_limits<int>::max());
    Open();
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::NewVersionGuide), std::numeric_limits<int>::max());
}

TEST_F(GamingUITest, ABannerRaisesThePaletteAreaOnceAndItsHideLowersIt) {
    // The fake has to be registered before the screen is built again; the screen from SetUp
    // started without it.
    FakeAdFacade ads;
    BuildScreen(); // the banner handler subscribes when the screen starts
    // A stored count of 1 makes this the second opening, the case in which the banner is
    // requested.
    PlayerPrefs::SetInt(StoredKeys::NewVersionGuide, 1);
    Open();
    RectTransform* pages = Rect(ui->colorSelectPageView.get());
    RectTransform* tags = Rect(ui->colorSelectTagButtonView.get());
    RectTransform* bling = Rect(ui->blingToggle.get());
    float pagesY = pages->anchoredPosition().y;
    float tagsY = tags->anchoredPosition().y;
    float blingY = bling->anchoredPosition().y;
    float areaBottom = ui->paintArea->offsetMin().y;
    float panelHeight = ui->bgImage->rect().height;
    EXPECT_EQ(ads.bannersShown, 1) << "after the first opening the banner shows";

    // The impression is reported twice, yet everything below moves by 250 once; adding it again
    // would push the palette 500 up.
    ads.events["onBannerImpression"].Invoke();
    ads.events["onBannerImpression"].Invoke();
    Step(2);
    EXPECT_TRUE(ui->isShowAd);
    EXPECT_FLOAT_EQ(pages->anchoredPosition().y, pagesY + 250);
    EXPECT_FLOAT_EQ(tags->anchoredPosition().y, tagsY + 250);
    EXPECT_FLOAT_EQ(bling->anchoredPosition().y, blingY + 250);
    EXPECT_FLOAT_EQ(ui->paintArea->offsetMin().y, areaBottom + 250);
    EXPECT_FLOAT_EQ(ui->bgImage->rect().height, panelHeight + 250);
    // The picture moves with the palette: its root stands at 1.6 with the banner and returns to
    // 0.6 once it is hidden, so it stays in the room that is left.
    EXPECT_FLOAT_EQ(SvgPivot::Instance()->transform()->position().y, 1.6f);

    ui->OnHideBanner();
    Step(2);
    EXPECT_FALSE(ui->isShowAd);
    EXPECT_FLOAT_EQ(pages->anchoredPosition().y, pagesY);
    EXPECT_FLOAT_EQ(ui->paintArea->offsetMin().y, areaBottom);
    EXPECT_FLOAT_EQ(ui->bgImage->rect().height, panelHeight);
    EXPECT_FLOAT_EQ(SvgPivot::Instance()->transform()->position().y, 0.6f);

    ScopedLogCapture logs;
    ui->OnHideBanner();
    EXPECT_TRUE(logs.Contains("banner hide -- -- "));
    // Each call sends a hide request to the ads, so two calls count two, but only the first had a
    // raised layout to lower.
    EXPECT_EQ(ads.bannersHidden, 2);
    EXPECT_FLOAT_EQ(pages->anchoredPosition().y, pagesY) << "no banner: only the hide request";
}

TEST_F(GamingUITest, PausingWithAPictureOpenSavesItsProgress) {
    Open("paused-1");
    Select(kBlue);
    ui->blingToggle->setIsOn(true);
    ui->clickCheck(DocPoint(150, 150));
    // The pause alone must write the progress, as a mobile system may end a paused program without
    // any further call.
    Engine::Instance().SendApplicationPause(true);
    std::vector<Color> colors = PlayerPrefsX::GetColorArray("paused-1_ColorArr");
    std::vector<bool> blings = PlayerPrefsX::GetBoolArray("paused-1_WithBlingArr");
    ASSERT_EQ(colors.size(), 4u);
    ASSERT_EQ(blings.size(), 4u);
    EXPECT_EQ(colors[0], kBlue);
    EXPECT_TRUE(blings[0]);
    // The stored array follows the piece order, so index 3 is the background, which was never
    // tapped.
    EXPECT_EQ(colors[3], GamingUI::kDefaultColorBg.color) << "an untouched background is saved unpainted";

    // A desktop quit comes without a pause before it.
    ui->clickCheck(DocPoint(350, 150));
    Engine::Instance().SendApplicationQuit();
    EXPECT_EQ(PlayerPrefsX::GetColorArray("paused-1_ColorArr")[1], kBlue) << "saved on quit";
}

TEST_F(GamingUITest, ReopeningARecordRestoresColoursAndBlingButNotTheUndoStep) {
    Open("cat-1");
    Select(kBlue);
    ui->blingToggle->setIsOn(true);
    ui->clickCheck(DocPoint(150, 150));
    ui->BackMenuPanel();
    EXPECT_FALSE(ui->playing);
    // The array still has its entries, but the references in it read as null once their objects
    // are destroyed. Index it only while a picture is open.
    EXPECT_FALSE(ui->coloringPieceArr[0]) << "the picture's objects are gone";

    Open("cat-1");
    EXPECT_EQ(Piece(0).CurColor(), (PieceColor{kBlue, true}));
    EXPECT_EQ(Piece(0).transform()->position().z, 0.0f);
    EXPECT_EQ(MaterialOf(Piece(0)), ui->blingMat);
    EXPECT_EQ(Piece(3).CurColor(), GamingUI::kDefaultColorBg);
    // Only the current colour and the bling flag are stored. The remembered colour starts as
    // unpainted, so nothing from the earlier session can be brought back by a tap.
    EXPECT_EQ(Piece(0).lastColor, GamingUI::kDefaultColor);
}

// Fills wait while a rewarded ad's close action is pending; restoring saved progress must
// not, or the record would open blank and its next save would wipe the player's work.
TEST_F(GamingUITest, ReopeningARecordWhileARewardIsPendingStillRestoresItsColours) {
    Open("reward-1");
    Select(kBlue);
    ui->clickCheck(DocPoint(150, 150));
    ui->BackMenuPanel();

    // The fake appears only after the piece is painted and saved, since a pending reward would
    // have held back that fill.
    FakeAdFacade ads;
    static const int kOwner = 0;
    // The action does nothing; its presence is enough, because the fake returns the reward action
    // only while it is not empty and null otherwise.
    ads.reward.Add(Delegate<>(&kOwner, [] {}));
    Open("reward-1");
    EXPECT_EQ(Piece(0).CurColor().color, kBlue);
    // Saving again checks the second half of the risk: the stored colours must survive a save made
    // while the reward is still pending.
    ui->SaveProg();
    EXPECT_EQ(PlayerPrefsX::GetColorArray("reward-1_ColorArr").at(0), kBlue);
}

// A record whose document is missing opens onto an empty screen; leaving it must not
// overwrite the record's progress or its progress image with an empty picture.
TEST_F(GamingUITest, LeavingAPictureThatCouldNotBeImportedKeepsItsProgress) {
    PlayerPrefsX::SetColorArray("lost-1_ColorArr", {kBlue, kRed});
    PlayerPrefsX::SetBoolArray("lost-1_WithBlingArr", {true, false});
    RecordHandOver();
    ScopedLogCapture logs;
    // An empty document gives no pieces, while the record still holds two colours and two flags.
    OpenPicture("lost-1", "");
    ASSERT_TRUE(ui->coloringPieceArr.empty());
    ui->BackMenuPanel();

    EXPECT_EQ(PlayerPrefsX::GetColorArray("lost-1_ColorArr"), (std::vector<Color>{kBlue, kRed}));
    EXPECT_EQ(PlayerPrefsX::GetBoolArray("lost-1_WithBlingArr"), (std::vector<bool>{true, false}));
    EXPECT_EQ(handOver.captures, 0) << "the progress image stays";
    EXPECT_TRUE(logs.Contains(LogType::Warning, "lost-1"));

    // The counter-check: an opening with pieces does take a progress image, so the zero above
    // comes from the empty picture and not from a recorder that is never called.
    Open("kept-1");
    ui->SaveProg();
    EXPECT_EQ(handOver.captures, 1) << "an imported picture is saved as before";
}

// A picture whose SVG could not be imported opens with no pieces: Done must not make a
// blank record in My works.
TEST_F(GamingUITest, FinishingAPictureWithNoPiecesSavesNothingAndTellsThePlayer) {
    GameObject* noticeObject = GameObject::Create("Notice");
    auto* notice = noticeObject->AddComponent<MenuNotice>();
    notice->label = GameObject::Create("Text", noticeObject->transform())->AddComponent<Text>();
    // The notice starts hidden, so finding it active later proves that finishing showed it.
    noticeObject->SetActive(false);
    UIMain::Instance()->notice = notice;
    int saved = 0;
    UIMain::SuccessSaveDataEvent.Add(Delegate<>(&saved, [&saved] { ++saved; }));
    RecordHandOver();
    // Marks the background step as already done; otherwise the first press of Done could start
    // that step instead of finishing.
    PlayerPrefs::SetString(StoredKeys::GuideSetBG, "true");
    ScopedLogCapture logs;
    OpenPicture("broken-1", "<svg><g id='color'><path d='M0 0 L"); // not well-formed
    ASSERT_TRUE(ui->coloringPieceArr.empty());

    ui->OnFinishedButton();
    EXPECT_EQ(saved, 0) << "no saved-data event";
    EXPECT_TRUE(handOver.completions.empty()) << "no completion screen";
    EXPECT_EQ(handOver.captures, 0) << "no progress image";
    EXPECT_FALSE(PlayerPrefs::HasKey("broken-1_ColorArr"));
    EXPECT_FALSE(ui->playing);
    EXPECT_EQ(UIMain::Instance()->menuUI->alpha(), 1.0f);
    EXPECT_TRUE(noticeObject->activeSelf());
    EXPECT_EQ(notice->label->text(), "This picture could not be opened, so nothing was saved");
    EXPECT_TRUE(logs.Contains(LogType::Warning, "broken-1 has no pieces open; finishing it saves nothing"));
    // Steps through the notice's whole showing time at 60 frames a second, plus 30 frames of
    // margin.
    Step(static_cast<int>(MenuNotice::kShowSeconds * 60) + 30);
    EXPECT_FALSE(noticeObject->activeSelf()) << "the notice goes away by itself";
}

// One stored state and the pieces it must open as. The expected list follows the piece order, with
// the background last.
struct StoredProgress {
    const char* name;
    std::vector<Color> colors;
    std::vector<bool> blings;
    std::string rawColors; // stored as it is when not empty
    std::vector<PieceColor> expected;
};

class GamingUIProgressTest : public GamingUITest, public ::testing::WithParamInterface<StoredProgress> {};

TEST_P(GamingUIProgressTest, StoredArraysOfAnyLengthOpenSafely) {
    const StoredProgress& p = GetParam();
    // Raw text bypasses the array encoder, which could not produce an undecodable value; the
    // colors field is ignored in that case.
    if (!p.rawColors.empty()) {
        PlayerPrefs::SetString("rec-9_ColorArr", p.rawColors);
    } else {
        PlayerPrefsX::SetColorArray("rec-9_ColorArr", p.colors);
    }
    PlayerPrefsX::SetBoolArray("rec-9_WithBlingArr", p.blings);
    ScopedLogCapture logs;
    Open("rec-9");
    for (size_t i = 0; i < p.expected.size(); ++i) {
        EXPECT_EQ(Piece(i).CurColor(), p.expected[i]) << "piece " << i;
    }
    if (!p.rawColors.empty()) {
        EXPECT_TRUE(logs.Contains(LogType::Error, "Corrupt preference file for rec-9_ColorArr"));
    }
}

const PieceColor kU = GamingUI::kDefaultColor;
const PieceColor kUBg = GamingUI::kDefaultColorBg;
// The picture has four pieces. Six stored colours lose the last two, and one stored colour leaves
// the other pieces unpainted. A missing flag means no bling, as for the second red in the third
// case. When the colours cannot be decoded, the stored flag is not applied either.
INSTANTIATE_TEST_SUITE_P(
    Cases, GamingUIProgressTest,
    ::testing::Values(
        StoredProgress{"Longer",
                       {kBlue, kRed, kBlue, kRed, kBlue, kRed},
                       {true, false, false, false, true, true},
                       "",
                       {{kBlue, true}, {kRed, false}, {kBlue, false}, {kRed, false}}},
        StoredProgress{"Shorter", {kBlue}, {true}, "", {{kBlue, true}, kU, kU, kUBg}},
        StoredProgress{
            "FewerFlagsThanColours", {kRed, kRed}, {true}, "", {{kRed, true}, {kRed, false}, kU, kUBg}},
        StoredProgress{"Corrupt", {}, {true}, "not base64 at all!", {kU, kU, kU, kUBg}}),
    CaseName());

TEST_F(GamingUITest, BackWithoutAnInterstitialSavesClosesAndShowsTheMenu) {
    Open("back-1");
    // No ad facade is registered here, so nothing delays leaving and the results can be checked
    // straight after the call.
    ui->BackToMenu("back_menu");
    EXPECT_FALSE(ui->playing);
    EXPECT_TRUE(PlayerPrefs::HasKey("back-1_ColorArr"));
    EXPECT_EQ(PlayerPrefs::GetString(StoredKeys::GuideSystemState), "none");
    EXPECT_EQ(UIMain::Instance()->menuUI->alpha(), 1.0f);
    EXPECT_EQ(UIMain::Instance()->gamingUI->alpha(), 0.0f);
    EXPECT_FALSE(UIMain::Instance()->loading_go->activeSelf());
}

TEST_F(GamingUITest, BackWithAnInterstitialLeavesWhenTheAdCloses) {
    FakeAdFacade ads;
    ads.interstitialReady = true;
    Open("back-2");
    ScopedLogCapture logs;
    // With an interstitial ready, this call only shows the ad and registers a close action; saving
    // and closing the picture are left to that action.
    ui->BackToMenu("finish_button");
    EXPECT_TRUE(ui->playing) << "the picture waits for the advertisement";
    EXPECT_EQ(ads.interstitialsShown, 1);
    EXPECT_EQ(GameState::currentGameState, currentState::interstitial);
    EXPECT_TRUE(logs.Contains("插屏广告开始播放"));
    EXPECT_FALSE(UIMain::Instance()->loading_go->activeSelf());
    ASSERT_FALSE(ads.interstitialClose.empty());

    // Plays the ad's end by running the registered action, which removes itself from this same
    // list while it runs. Left in place, it would run again at the next ad's end.
    ads.interstitialClose.Invoke();
    EXPECT_TRUE(logs.Contains("插屏广告关闭 -- "));
    EXPECT_FALSE(ui->playing);
    EXPECT_TRUE(ads.interstitialClose.empty()) << "the callback unregisters itself";
    EXPECT_TRUE(PlayerPrefs::HasKey("back-2_ColorArr"));
}

TEST_F(GamingUITest, StateDumpListsPiecesPaletteSelectionAndCamera) {
    Open("dump-1");
    Select(kRed, {0, 0});
    nlohmann::ordered_json dump = ColoringStateDump::Dump();
    EXPECT_EQ(dump["levelName"], "dump-1");
    EXPECT_EQ(dump["playing"], true);
    ASSERT_EQ(dump["pieces"].size(), 4u);
    // Piece 2 is red and unpainted, so selecting red gives it the highlight material, and the dump
    // must name the material now in use.
    EXPECT_EQ(dump["pieces"][2]["material"], ui->highLightMat->name());
    EXPECT_EQ(dump["selected"], nlohmann::ordered_json::array({0, 0}));
    // The two red pieces share one palette entry, so three colour pieces give two entries.
    EXPECT_EQ(dump["palette"][0].size(), 2u) << "red and blue; the background has no colour to fill";
    EXPECT_EQ(dump["paletteTags"].size(), dump["palette"].size()) << "the tag of each page";
    for (size_t i = 0; i < 4; ++i) {
        const Color& target = Piece(i).defaultColor.color;
        EXPECT_EQ(dump["pieces"][i]["defaultColor"],
                  nlohmann::ordered_json::array({target.r, target.g, target.b, target.a}));
    }
    EXPECT_FLOAT_EQ(dump["camera"]["target"][1].get<float>(), 0.6f);
    Vector3 centre = Camera::main()->WorldToScreenPoint(Piece(1).transform()->position());
    // The dump measures y from the top of the 1920-pixel-high screen and the camera from the
    // bottom: a point 1200 up is written as 720.
    EXPECT_FLOAT_EQ(dump["pieces"][1]["screen"][1].get<float>(), 1920.0f - centre.y) << "from the top";
}
