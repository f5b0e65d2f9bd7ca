/*
 * Sends touches to the built colouring screen and checks what comes of them: fills, pans, zooms,
 * tutorial marks and flings. Each test starts from one red piece with red already picked, so a tap
 * on the cached centre would fill it unless something else takes the touch. Pans and flings are
 * mostly read from the game's move target, which the picture on the screen follows. Time passes
 * only as the tests step frames, so the step counts decide which part of a fling is seen.
 */
#include "coloring/InputRoot.h"
#include "coloring/CGameMain.h"
#include "data/StoredKeys.h"
#include "picture/SvgPivot.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "support/CaseName.h"
#include "unit/coloring/ColoringScreenFixture.h"
#include "unit/coloring/FakeAdFacade.h"

namespace {
const Color kRed{1, 0, 0, 1};

// One large red piece in the middle of the picture.
const char* kPicture =
    "<svg xmlns='http://www.w3.org/2000/svg' width='500' height='500' viewBox='0 0 500 500'>"
    "<g id='color'><rect x='50' y='50' width='400' height='400' fill='red'/></g></svg>";

// Pixels on the screen per world unit of the picture camera.
float PixelsPerUnit() {
    // The orthographic size is half the view's height in world units: 960 pixels at size 5 give 96
    // pixels per unit.
    Camera* camera = Camera::main();
    return static_cast<float>(camera->pixelHeight()) / (2.0f * camera->orthographicSize());
}
} // namespace

class InputRootTest : public ColoringScreenFixture {
  protected:
    void SetUp() override {
        ColoringScreenFixture::SetUp();
        BuildScreen();
        OpenPicture("input-1", kPicture);
        // Without a picked colour Painted() would stay false, and the tests that expect no fill
        // would prove nothing.
        ui->OnToggleChange(kRed, {0, 0}, true);
        ui->blingToggle->setIsOn(false);
        Step(2);
        piece = ui->coloringPieceArr.at(0).get();
        centre = ScreenOf(*piece);
    }
    bool Painted() const { return piece->CurColor().color == kRed; }
    Vector3 Target() const { return CGameMain::Instance()->moveToTargetV3; }
    static RectTransform* Rect(Component* c) { return static_cast<RectTransform*>(c->transform()); }
    // Puts the bling switch over the picture so that `point` lies on its switch art.
    void MoveBlingSwitchOver(Vector2 point) {
        RectTransform* rt = Rect(ui->blingToggle.get());
        // The later tap at centre + (-60, 0) therefore lands at (-100, +40) from the switch's
        // position.
        rt->setPosition({point.x + 40.0f, point.y - 40.0f, 0.0f});
        Step();
    }

    ColoringPiece* piece = nullptr;
    Vector2 centre;
};

TEST_F(InputRootTest, ATapFillsOverThePassAreaButNotOverThePalette) {
    CGameMain::Instance()->scaleTarget(3.0f, {centre.x, centre.y, 0}); // the piece reaches under the palette
    Step(2);
    Vector2 button =
        static_cast<RectTransform*>(GameObject::Find("ColoringCanvas/GamingUI/Pages")->transform())
            ->worldRect()
            .center();
    // The palette is tapped first, because a fill at the centre would leave the piece painted and
    // spoil this check.
    Tap(button);
    EXPECT_FALSE(Painted());
    Tap(centre);
    EXPECT_TRUE(Painted());
}

struct BlingHit {
    const char* name;
    bool plate;
    bool background;
    bool checkmark;
};

class InputRootBlingTest : public InputRootTest, public ::testing::WithParamInterface<BlingHit> {};

TEST_P(InputRootBlingTest, ATapOnTheBlingSwitchNeverFills) {
    const BlingHit& hit = GetParam();
    MoveBlingSwitchOver(centre);
    Transform* toggle = ui->blingToggle->transform();
    toggle->Find("Plate")->GetComponent<Image>()->setRaycastTarget(hit.plate);
    toggle->Find("Background")->GetComponent<Image>()->setRaycastTarget(hit.background);
    toggle->Find("Background/Checkmark")->GetComponent<Image>()->setRaycastTarget(hit.checkmark);
    bool before = ui->blingToggle->isOn();
    Tap(centre + Vector2{-60, 0});
    EXPECT_FALSE(Painted());
    EXPECT_NE(ui->blingToggle->isOn(), before) << "the tap switches bling instead";
}

// The last two cases let just one nested image take the touch, so a hit on a child or grandchild
// must count as a hit on the switch.
INSTANTIATE_TEST_SUITE_P(Levels, InputRootBlingTest,
                         ::testing::Values(BlingHit{"AllArt", true, true, true},
                                           BlingHit{"ChildOnly", false, true, false},
                                           BlingHit{"GrandchildOnly", false, false, true}),
                         CaseName());

TEST_F(InputRootTest, PanMovesThePictureAndMarksTheTutorialUnlessARewardIsPending) {
    Vector3 before = Target();
    Drag(centre, centre + Vector2{-120, 0}, 6);
    EXPECT_LT(Target().x, before.x - 0.3f);
    EXPECT_EQ(PlayerPrefs::GetString(StoredKeys::Step2Move), "true");

    FakeAdFacade ads;
    ads.reward.Add(Delegate<>(this, [] {}));
    // Outlasts the first drag's fling, about 1.17 s against one second, so the target is at rest
    // before the exact comparison below.
    Step(70);
    before = Target();
    Drag(centre, centre + Vector2{-120, 0}, 6);
    EXPECT_EQ(Target().x, before.x) << "no pan while a rewarded ad is pending";
}

TEST_F(InputRootTest, AFastPinchMarksTheZoomTutorialAndASlowOneDoesNot) {
    Vector2 a = centre + Vector2{-100, 0};
    Vector2 b = centre + Vector2{100, 0};
    // Both moves are queued before the step, so one update sees the two fingers together. With
    // step 30 the half distance goes 100, 130, 160, 190, and the first update has the largest
    // ratio, 1.3.
    auto pinch = [&](float step, int steps) {
        Touch(TouchPhase::Began, a, 0);
        Touch(TouchPhase::Began, b, 1);
        for (int i = 1; i <= steps; ++i) {
            float d = 100.0f + step * static_cast<float>(i);
            Input::QueueTouch({0, centre + Vector2{-d, 0}, TouchPhase::Moved, clock.Now()});
            Input::QueueTouch({1, centre + Vector2{d, 0}, TouchPhase::Moved, clock.Now()});
            Step();
        }
        Touch(TouchPhase::Ended, b, 1);
        Touch(TouchPhase::Ended, a, 0);
    };
    pinch(4.0f, 10); // 4 % per update
    // The slow pinch must really zoom, or the missing tutorial mark would say nothing about speed.
    EXPECT_GT(SvgPivot::Instance()->transform()->localScale().x, 1.1f);
    EXPECT_FALSE(PlayerPrefs::HasKey(StoredKeys::Step1Scale));
    pinch(30.0f, 3); // 30 % in one update
    EXPECT_EQ(PlayerPrefs::GetString(StoredKeys::Step1Scale), "true");
}

TEST_F(InputRootTest, AFlingDeceleratesToRestInOneSecond) {
    CGameMain::Instance()->scaleTarget(3.0f, {centre.x, centre.y, 0}); // far from the pan limits
    Step(2);
    InputRoot* input = InputRoot::Instance();
    Drag(centre, centre + Vector2{160, 80}, 4);
    ASSERT_TRUE(input->swiped());
    Vector3 v0 = input->swipe_v0;
    EXPECT_GT(v0.x, 0.0f);
    // Part of the glide may be done when Drag returns; beginS is that part in pixels, so taking it
    // off gives the fling's starting point.
    Vector3 start = Target() - (input->beginS / PixelsPerUnit());
    Step(50); // 0.83 s
    EXPECT_TRUE(input->swiped());
    Step(20);
    EXPECT_FALSE(input->swiped());
    // Speed falling evenly to zero over one second covers half of v0: 400 pixels per second would
    // travel 200, give or take 4.
    Vector3 travelled = (Target() - start) * PixelsPerUnit();
    EXPECT_NEAR(travelled.x, 0.5f * v0.x, 0.5f * v0.x * 0.02f) << "v0 / 2 x 1 s, i.e. 0.1 x the swipe speed";
    EXPECT_NEAR(travelled.y, 0.5f * v0.y, 0.5f * v0.y * 0.02f);
    Vector3 rest = Target();
    Step(10);
    EXPECT_EQ(Target(), rest);
}

TEST_F(InputRootTest, AFlingIntoAPanLimitStopsThatAxisAndTheOtherGlidesOn) {
    InputRoot* input = InputRoot::Instance();
    // The long x and short y send only x into its limit.
    Drag(centre, centre + Vector2{400, -20}, 3);
    ASSERT_TRUE(input->swiped());
    Step(90);
    // The limit is measured from where the following picture is, so the target stops
    // just short of the 2.75 units the picture may move at zoom 1.
    EXPECT_NEAR(Target().x, 2.75f, 0.05f);
    EXPECT_LE(SvgPivot::Instance()->transform()->position().x, 2.75f + 1e-4f);
    // The y value is still non-zero after 90 steps, so a fling that merely ends does not clear
    // swipe_v0; a zero x shows that the limit stopped that axis.
    EXPECT_EQ(input->swipe_v0.x, 0.0f);
    EXPECT_NE(input->swipe_v0.y, 0.0f);
    EXPECT_LT(Target().y, 0.6f - 0.05f) << "y went on";
}

TEST_F(InputRootTest, ATouchDuringAFlingStopsIt) {
    InputRoot* input = InputRoot::Instance();
    Drag(centre, centre + Vector2{-160, 0}, 4);
    ASSERT_TRUE(input->swiped());
    // Five steps are well within the one-second glide, so it is the touch that ends it.
    Step(5);
    Touch(TouchPhase::Began, centre);
    EXPECT_FALSE(input->swiped());
    Vector3 held = Target();
    Step(5);
    EXPECT_EQ(Target(), held);
    Touch(TouchPhase::Ended, centre);
}
