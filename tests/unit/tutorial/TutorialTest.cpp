// The tutorials on the colouring screen as the program builds it, headless on a virtual
// clock with a fresh settings store: the step tutorial of groups "B" and "C" and the
// timeline tutorial of group "A", driven by the actions the palette, the pieces and the
// gestures raise.
#include "coloring/CGameMain.h"
#include "coloring/GamingUI.h"
#include "data/InterfaceLanguage.h"
#include "data/StoredKeys.h"
#include "menus/UIMain.h"
#include "picture/SvgPivot.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/files/Paths.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture2D.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "scenes/PictureSceneBuilder.h"
#include "startup/GameState.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"
#include "tutorial/GuideController.h"
#include "tutorial/GuideManager.h"
#include "unit/analytics/RecordingAnalytics.h"
#include "unit/coloring/FakeAdFacade.h"

#include <string>
#include <vector>

namespace {
// A 500 x 500 picture with a background and a single red square in its middle as the only piece in
// the color group.
const char* kPicture =
    "<svg xmlns='http://www.w3.org/2000/svg' width='500' height='500' viewBox='0 0 500 500'>"
    "<g id='bg'><rect width='500' height='500' fill='#eeeeee'/></g>"
    "<g id='color'><rect x='100' y='100' width='300' height='300' fill='red'/></g></svg>";

// Indices into stepItemsArray, in the order the step tutorial shows them; Shown returns one and
// PressOk takes one. The step number in the analytics events is the index plus 2, so kZoom reports
// 2 and kSetBg reports 6.
constexpr int kZoom = 0;
constexpr int kMove = 1;
constexpr int kDownBoard = 2;
constexpr int kMoveBoard = 3;
constexpr int kSetBg = 4;

// Builds the colouring screen for one player group and gives the tests short calls to open the
// picture, let time pass and see which step is shown. The order matters: SetUp opens an empty
// settings store, a test may then write earlier progress into it, Install builds the scene, and
// Open starts the picture.
class TutorialTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        UseReferenceScreenWithInput();
        Paths::SetAssetsPath(std::string(FENNICK_SOURCE_DIR) + "/assets");
        // The store lies in this test's own temporary directory, so no tutorial progress carries
        // over from another test.
        ASSERT_TRUE(PlayerPrefs::Open(dir.str() + "/prefs.db"));
        GameState::Reset();
        InterfaceLanguage::SetSystemLanguage("English");
    }
    void TearDown() override {
        // The engine goes down first, so anything that runs during its teardown still finds the
        // store open and the asset path set.
        EngineFixture::TearDown();
        Input::Reset();
        PlayerPrefs::Close();
        Paths::SetAssetsPath("");
    }

    // A fresh install of `group` with the colouring screen built.
    void Install(const std::string& group) {
        // Stored before the scene is loaded, so that code running while the screen is built can
        // already read the group.
        PlayerPrefs::SetString(StoredKeys::PlayerABState, group);
        SceneManager::RegisterScene("Coloring", [](Scene&) { PictureSceneBuilder::Build({}); });
        SceneManager::LoadScene("Coloring");
        Step(2);
        ui = GamingUI::Instance();
        steps = GuideController::Instance();
        timeline = GuideManager::Instance();
        ASSERT_TRUE(ui && steps && timeline);
    }
    // Takes the player's way in: the menu shows the colouring panel, then the picture starts. A
    // second call stands for opening the same picture again later.
    void Open() {
        UIMain* menu = UIMain::Instance();
        menu->ShowUI(menu->gamingUI.get());
        ui->StartColor("pic-1", kPicture);
        Step(2);
    }
    // Counts in frames of a sixtieth of a second, rounded to the nearest: 1.05 s gives 63 frames
    // and 1.2 s gives 72.
    void Seconds(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }

    // The shown step item, or -1.
    int Shown() const {
        int shown = -1;
        // Looks at every item instead of stopping at the first active one, so that two steps shown
        // together fail the test.
        for (int i = 0; i < GuideController::kStepCount; ++i) {
            if (steps->stepItemsArray[static_cast<size_t>(i)]->activeSelf()) {
                EXPECT_EQ(shown, -1) << "two step items shown";
                shown = i;
            }
        }
        return shown;
    }
    // Invokes the button's click event directly, without pointer input, and lets one frame pass
    // for the tutorial to react.
    void PressOk(int item) {
        GameObject* ok =
            steps->stepItemsArray[static_cast<size_t>(item)]->transform()->Find("OKButton")->gameObject();
        ok->GetComponent<Button>()->onClick.Invoke();
        Step();
    }
    int GuideIndex() const { return PlayerPrefs::GetInt(StoredKeys::GuideIndex, -1); }
    // The tutorial events sent, as "name step".
    std::vector<std::string> StepEvents() const {
        std::vector<std::string> events;
        for (const RecordingAnalytics::Call& call : analytics.calls) {
            // Searching backwards from position 0 can match only at the very start, which makes
            // this a prefix test.
            if (call.eventName.rfind("guide_step_", 0) == 0) {
                events.push_back(call.eventName + " " + call.json);
            }
        }
        return events;
    }
    double TimelineTime() const { return timeline->activeDirector->time(); }
    static float SvgPivotScale() { return SvgPivot::Instance()->transform()->localScale().x; }
    static Vector3 CameraPosition() { return CGameMain::Instance()->myCamera->transform()->localPosition(); }

    TempDir dir;
    RecordingAnalytics analytics;
    GamingUI* ui = nullptr;
    GuideController* steps = nullptr;
    GuideManager* timeline = nullptr;
};

class StepTutorialTest : public TutorialTest, public ::testing::WithParamInterface<const char*> {};
} // namespace

// Plays the tutorial from end to end. The OK button ends the zoom and move steps, the first colour
// pick ends the third, and the last two run out by time. The stored index moves along: 1 on
// opening, 3 on the colour step, 4 after the pick, 5 after the palette step, and kFinishedIndex at
// the end.
TEST_P(StepTutorialTest, TheStepsFollowThePlayerAndReportEachStepInOrder) {
    Install(GetParam());
    Open();
    EXPECT_EQ(Shown(), kZoom);
    EXPECT_EQ(GuideIndex(), 1);
    EXPECT_FALSE(ui->playing) << "the picture waits while the zoom is shown";
    Seconds(1.5);
    EXPECT_GT(SvgPivotScale(), 1.0f) << "the camera demonstrates the zoom";

    PressOk(kZoom);
    EXPECT_EQ(Shown(), kMove);
    // A finished step is stored under its number, the same one that its events carry.
    EXPECT_EQ(PlayerPrefs::GetString("2"), "true");
    Seconds(1);
    PressOk(kMove);
    EXPECT_EQ(PlayerPrefs::GetString("3"), "true") << "the move step is stored as done";
    EXPECT_EQ(Shown(), kDownBoard);
    EXPECT_EQ(GuideIndex(), 3);
    Seconds(1);

    GuideController::OnDownBoardEvent.Invoke(); // the first colour pick
    EXPECT_EQ(Shown(), -1) << "paused until the first fill";
    EXPECT_EQ(GuideIndex(), 4);
    EXPECT_TRUE(ui->playing);
    GuideController::OnSetColorEvent.Invoke(); // the first fill
    EXPECT_EQ(Shown(), kMoveBoard);
    // The palette step has no button to press here; it must be gone by itself within this time.
    Seconds(5.5);
    EXPECT_EQ(Shown(), -1);
    EXPECT_EQ(GuideIndex(), 5);
    EXPECT_EQ(PlayerPrefs::GetString("5"), "true");

    ui->OnFinishedButton();
    EXPECT_EQ(Shown(), kSetBg) << "the first press of the finish button shows the background";
    Seconds(4);
    EXPECT_EQ(Shown(), -1);
    EXPECT_EQ(GuideIndex(), GuideController::kFinishedIndex);
    EXPECT_TRUE(ui->playing);

    // Compared as a whole, order included: a show and a completion for each of steps 2 to 6, plus
    // a second completion of step 5 before step 6 is shown, 11 entries in all.
    EXPECT_EQ(StepEvents(),
              (std::vector<std::string>{"guide_step_show {\"step\":2}", "guide_step_complet {\"step\":2}",
                                        "guide_step_show {\"step\":3}", "guide_step_complet {\"step\":3}",
                                        "guide_step_show {\"step\":4}", "guide_step_complet {\"step\":4}",
                                        "guide_step_show {\"step\":5}", "guide_step_complet {\"step\":5}",
                                        "guide_step_complet {\"step\":5}", "guide_step_show {\"step\":6}",
                                        "guide_step_complet {\"step\":6}"}));
}

INSTANTIATE_TEST_SUITE_P(Groups, StepTutorialTest, ::testing::Values("B", "C"), CaseName());

TEST_F(TutorialTest, LeavingDuringTheFirstStepsEndsEveryTutorialAndBringsTheBanner) {
    FakeAdFacade ads;
    Install("B");
    // Read before the demonstration moves the camera, as the position it has to return to.
    Vector3 rest = CameraPosition();
    Open();
    EXPECT_EQ(ads.bannersShown, 0) << "no banner over the first tutorial";
    PressOk(kZoom);
    Seconds(1.2); // inside the move demonstration
    EXPECT_NE(CameraPosition(), rest);
    ui->BackToMenu("back_menu");
    Step(2);
    // Leaving the step tutorial stores "none", whereas leaving the timeline of group "A" stores
    // the name of the step it was on.
    EXPECT_EQ(PlayerPrefs::GetString(StoredKeys::GuideSystemState), "none");
    EXPECT_EQ(Shown(), -1) << "the step does not stay over the menu";
    EXPECT_EQ(CameraPosition(), rest) << "the camera is back for the next picture";

    Open();
    EXPECT_EQ(Shown(), -1);
    // The index stays where the move step had brought it; giving up does not raise it to the
    // finished value.
    EXPECT_EQ(GuideIndex(), 2);
    EXPECT_EQ(ads.bannersShown, 1);
    Seconds(2);
    EXPECT_TRUE(ui->playing);
}

TEST_F(TutorialTest, TheStepTutorialStartsOnlyOnTheFirstOpening) {
    // Written before Install, as if an earlier session had opened a picture and stopped at the
    // move step.
    PlayerPrefs::SetInt(StoredKeys::NewVersionGuide, 1);
    PlayerPrefs::SetInt(StoredKeys::GuideIndex, 2);
    Install("C");
    Open();
    EXPECT_EQ(Shown(), -1) << "a second opening, although the tutorial never finished";
    EXPECT_EQ(GuideIndex(), 2);
    ui->OnFinishedButton();
    EXPECT_EQ(Shown(), -1) << "nor does the background step come";
}

TEST_F(TutorialTest, AZoomBeforeTheFirstStepJumpsTheTimelineToItsOutro) {
    // The mark of a zoom is there before the tutorial starts, so the timeline need not wait for
    // the player.
    PlayerPrefs::SetString(StoredKeys::Step1Scale, "true");
    Install("A");
    Open();
    EXPECT_EQ(timeline->gameMode, GameMode::gudie);
    Seconds(1.05);
    EXPECT_EQ(timeline->gudieState1, GudieState::step1);
    EXPECT_EQ(PlayerPrefs::GetString(StoredKeys::Step1Scale), "hased");
    // The outro of step 1 begins at 5 s. Only about one second has been played, so a time just
    // past 5 s shows that the director jumped there.
    EXPECT_GE(TimelineTime(), 5.0);
    EXPECT_LT(TimelineTime(), 5.2);
    Seconds(1);
    EXPECT_EQ(timeline->gudieState1, GudieState::step2) << "the next step follows the outro";
}

TEST_F(TutorialTest, TheTimelineWaitsOnEachStepUntilItsMarkAndThenEnds) {
    Install("A");
    Open();
    // Eight seconds is longer than the 5 s before the outro, so a time still below 5 s shows that
    // the director went back.
    Seconds(8);
    EXPECT_EQ(timeline->gudieState1, GudieState::step1) << "the hint repeats until the player zooms";
    EXPECT_LT(TimelineTime(), 5.0);
    // With all five marks set at once no step has to wait for the player, and three seconds are
    // enough to reach the end.
    for (const char* mark : {StoredKeys::Step1Scale, StoredKeys::Step2Move, StoredKeys::Step3Click,
                             StoredKeys::Step4SetColor, StoredKeys::Step5ClickTag}) {
        PlayerPrefs::SetString(mark, "true");
    }
    Seconds(3);
    EXPECT_EQ(PlayerPrefs::GetString(StoredKeys::GuideSystemState), "finished");
    EXPECT_EQ(timeline->gameMode, GameMode::normal);
    EXPECT_FALSE(timeline->gameObject()->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetString(StoredKeys::Step2Move), "hased");
}

TEST_F(TutorialTest, LeavingDuringTheTimelineStoresItsStepAndStopsIt) {
    Install("A");
    Open();
    Seconds(1.5);
    ui->BackToMenu("back_menu");
    EXPECT_EQ(PlayerPrefs::GetString(StoredKeys::GuideSystemState), "step1");
    EXPECT_FALSE(timeline->gameObject()->activeSelf());
    // A mark set after leaving must not wake the tutorial when the picture is opened again.
    PlayerPrefs::SetString(StoredKeys::Step3Click, "true");
    Open();
    Seconds(1);
    EXPECT_EQ(timeline->gameMode, GameMode::normal) << "over for good";
    EXPECT_FALSE(timeline->activeDirector->isPlaying());
}

TEST_F(TutorialTest, ABannerRaisesTheTimelinesPaletteHints) {
    FakeAdFacade ads;
    Install("A");
    Open();
    // Both heights are read before the banner appears, because the check is on how far the hints
    // move.
    float step3 = timeline->stpe3_rect->anchoredPosition().y;
    float step5 = timeline->stpe5_rect->anchoredPosition().y;
    ads.events["onBannerImpression"].Invoke();
    // A second impression must not raise the hints again: the shift stays at one kBannerWidth,
    // which is applied along y.
    ads.events["onBannerImpression"].Invoke();
    EXPECT_FLOAT_EQ(timeline->stpe3_rect->anchoredPosition().y, step3 + GamingUI::kBannerWidth) << "once";
    EXPECT_FLOAT_EQ(timeline->stpe5_rect->anchoredPosition().y, step5 + GamingUI::kBannerWidth);
}

// Each step on the reference phone, kept as a screenshot: the zoom and move steps dim the
// bars around the picture, the colour step dims all but the palette, the palette step
// dims nothing, and the background step dims everything under its hint.
TEST_F(TutorialTest, EachStepDimsWhatItDoesNotTeach) {
    // The renderer is set up before the screen is built, and its size is what the pixel positions
    // below refer to.
    ASSERT_TRUE(RenderSystem::Instance().InitHeadless(1080, 1920));
    RenderSystem::Instance().AttachToEngine();
    Install("B");
    Open();
    auto shot = [&](const std::string& name, double seconds) {
        // Coarse frames of 0.1 s keep the number of steps low: 1.2 s takes 12. No step runs
        // between the screenshot and the read, so the saved image shows the frame being checked.
        Step(static_cast<int>(seconds * 10.0), 0.1);
        EXPECT_TRUE(RenderSystem::Instance().Screenshot(ScreenshotPath("tutorial_" + name + ".png")));
        return RenderSystem::Instance().ReadScreen();
    };
    auto brightness = [](const std::shared_ptr<Texture2D>& screen, int x, int y) {
        Color c = screen->GetPixel(x, y);
        // The mean of the three channels. Below 0.6 counts as dimmed and above 0.8 as lit; the gap
        // between them leaves room for small changes of shade.
        return (c.r + c.g + c.b) / 3.0f;
    };
    // Pixel positions as x and y, with y counted from the bottom: the first is 30 pixels below the
    // top edge, the second 60 above the bottom edge near the right side.
    const int topBar[] = {540, 1890};
    const int palette[] = {1040, 60};

    std::shared_ptr<Texture2D> zoom = shot("zoom", 1.2);
    EXPECT_LT(brightness(zoom, topBar[0], topBar[1]), 0.6f);
    EXPECT_LT(brightness(zoom, palette[0], palette[1]), 0.6f);
    PressOk(kZoom);
    std::shared_ptr<Texture2D> move = shot("move", 1.2);
    EXPECT_LT(brightness(move, topBar[0], topBar[1]), 0.6f);
    PressOk(kMove);
    std::shared_ptr<Texture2D> pick = shot("pick_colour", 1.5);
    EXPECT_LT(brightness(pick, topBar[0], topBar[1]), 0.6f);
    EXPECT_GT(brightness(pick, palette[0], palette[1]), 0.8f) << "the palette is lit";
    // The pick and the first fill are raised back to back, which ends the colour step and brings
    // the palette step without a wait.
    GuideController::OnDownBoardEvent.Invoke();
    GuideController::OnSetColorEvent.Invoke();
    std::shared_ptr<Texture2D> pages = shot("palette_pages", 1.2);
    EXPECT_GT(brightness(pages, topBar[0], topBar[1]), 0.8f) << "nothing is dimmed";
    // Five more seconds on top of the 1.2 s of the shot let the palette step run out before the
    // finish button is pressed.
    Step(50, 0.1);
    ui->OnFinishedButton();
    std::shared_ptr<Texture2D> background = shot("background", 0.5);
    EXPECT_LT(brightness(background, palette[0], palette[1]), 0.6f);
    // The render system is a shared instance that outlives the test, so it has to be shut down by
    // hand.
    RenderSystem::Instance().Shutdown();
}
