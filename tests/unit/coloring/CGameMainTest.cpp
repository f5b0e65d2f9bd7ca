/*
 * Tests how CGameMain zooms and pans the picture root under an orthographic camera, and how its
 * guide animations run. Zooming changes the root at once, while a pan only sets a target that the
 * root approaches over the following frames, so pan tests must call Step before reading the
 * position. The guide zoom scales the root, whereas the guide sweep moves the camera.
 */
#include "coloring/CGameMain.h"
#include "platform/render/Camera.h"
#include "support/EngineFixture.h"

namespace {
class CGameMainTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* camObject = GameObject::Create("Main Camera");
        camObject->transform()->setPosition({0, 0, -10});
        camera = camObject->AddComponent<Camera>();
        camera->setOrthographic(true);
        camera->setOrthographicSize(5.0f);
        root = GameObject::Create("SvgPivot");
        main = GameObject::Create("CGameMain")->AddComponent<CGameMain>();
        // Both references are set before the first Step, so the first stepped frame already has a
        // root and a camera to work on.
        main->neonRoot = root;
        main->myCamera = camera;
        Step();
    }
    // A pan of `pixels` (screen) in one step, then enough frames to settle.
    bool Pan(Vector3 pixels, bool& mvx, bool& mvy) {
        bool both = main->moveTarget(pixels, mvx, mvy);
        Step(120);
        return both;
    }
    // An orthographic camera shows twice its size in height: size 5 gives 10 units, so on a 1000
    // pixel high view one pixel is 0.01 units.
    float UnitsPerPixel() const {
        return 2.0f * camera->orthographicSize() / static_cast<float>(camera->pixelHeight());
    }

    Camera* camera = nullptr;
    GameObject* root = nullptr;
    CGameMain* main = nullptr;
};
} // namespace

TEST_F(CGameMainTest, PinchClampsAtOneAndSevenAboutAFixedPoint) {
    Vector3 focus{700, 1100, 0};
    // The depth of 10 is the distance from the camera at z = -10 to the picture plane at z = 0.
    Vector3 worldUnder = camera->ScreenToWorldPoint({focus.x, focus.y, 10});
    Vector3 localUnder = root->transform()->InverseTransformPoint(worldUnder);
    main->scaleTarget(3.0f, focus);
    EXPECT_FLOAT_EQ(root->transform()->localScale().x, 3.0f);
    Vector3 after = root->transform()->TransformPoint(localUnder);
    EXPECT_NEAR(after.x, worldUnder.x, 1e-4f);
    EXPECT_NEAR(after.y, worldUnder.y, 1e-4f);
    // The argument multiplies the current scale: 3 x 5 = 15 is held at 7, and then 7 x 0.01 = 0.07
    // is held at 1.
    main->scaleTarget(5.0f, focus);
    EXPECT_EQ(root->transform()->localScale(), (Vector3{7, 7, 7}));
    main->scaleTarget(0.01f, focus);
    EXPECT_EQ(root->transform()->localScale(), (Vector3{1, 1, 1}));
}

TEST_F(CGameMainTest, PanLimitAtZoomOneIsTwoPointSevenFiveUnits) {
    bool mvx = false;
    bool mvy = false;
    float step = 1.0f / UnitsPerPixel(); // one unit
    for (int i = 0; i < 10; ++i) {
        Pan({step, 0, 0}, mvx, mvy);
    }
    // The third pan would reach 3 units and is held at 2.75. The flag reports an axis stopped by
    // its limit, so the untouched y axis stays false.
    EXPECT_TRUE(mvx);
    EXPECT_FALSE(mvy);
    EXPECT_NEAR(root->transform()->position().x, 2.75f, 1e-3f);
    // The other axis still moves.
    Pan({0, -step, 0}, mvx, mvy);
    EXPECT_FALSE(mvy);
    EXPECT_NEAR(root->transform()->position().y, -1.0f, 1e-3f);
    EXPECT_NEAR(root->transform()->position().x, 2.75f, 1e-3f);
}

TEST_F(CGameMainTest, TargetSettlesSmoothlyAndZoomMovesAtOnce) {
    main->MoveTargetNow({0, 0, 0});
    bool mvx = false;
    bool mvy = false;
    main->moveTarget({1.0f / UnitsPerPixel(), 0, 0}, mvx, mvy);
    Step(1);
    float first = root->transform()->position().x;
    EXPECT_GT(first, 0.3f);
    EXPECT_LT(first, 0.7f) << "about half of the gap closes per frame at 60 fps";
    Step(30);
    EXPECT_NEAR(root->transform()->position().x, 1.0f, 1e-4f);
}

TEST_F(CGameMainTest, NonUniformScaleIsRepairedNextFrame) {
    root->transform()->setLocalScale({2, 3, 1});
    Step();
    // The x value wins: y and z are both set to 2.
    EXPECT_EQ(root->transform()->localScale(), (Vector3{2, 2, 2}));
}

TEST_F(CGameMainTest, GuideAnimationsZoomAndSweepThenStopEachOther) {
    main->GamingGuideAnim(CGameMain::kGuideZoom);
    Step(60, 1.0 / 60.0); // 1 s: past the zoom-in, inside the pause
    EXPECT_NEAR(root->transform()->localScale().x, 1.5f, 1e-3f);
    main->GamingGuideAnim(CGameMain::kGuideMove);
    EXPECT_EQ(root->transform()->localScale(), Vector3::one()) << "the zoom stops and the scale resets";
    Step(63, 1.0 / 60.0); // 1.05 s: at the right end of the sweep
    EXPECT_NEAR(camera->transform()->position().x, 1.3f, 0.05f);
    main->GamingGuideAnim(CGameMain::kGuideDownBoard);
    Step(30);
    // The camera ends at the animation's own rest position, not at the z = -10 given in SetUp.
    EXPECT_EQ(camera->transform()->localPosition(), (Vector3{0, 0, -80}));
}

TEST(SuperSmoothLerp, ClosesTheExpectedFractionOfTheGap) {
    Vector3 r = CGameMain::SuperSmoothLerp({0, 0, 0}, {0, 0, 0}, {1, 0, 0}, 100.0f, 1.0f / 60.0f);
    float f = 100.0f / 60.0f;
    // With f = 100 / 60 = 1.667, exp(-f) is about 0.189, so the result is 1 - 0.811 / 1.667, or
    // about 0.513 of the gap.
    EXPECT_NEAR(r.x, 1.0f - (1.0f - std::exp(-f)) / f, 1e-5f);
}
