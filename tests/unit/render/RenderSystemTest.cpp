/*
 * Runs small scenes through the renderer and checks single pixels, frame counts and draw
 * statistics. The fixture starts the renderer before each of its tests and stops it afterwards.
 * Its camera shows 8 x 8 units on 64 x 64 pixels, so one unit is 8 pixels, the world origin is the
 * middle of the screen, and the expected pixels follow from quad sizes. Scene edits are followed
 * by a Step before the check, except where a capture or read-back has to draw the pending changes
 * itself.
 */
#include "platform/core/Engine.h"
#include "platform/device/Screen.h"
#include "platform/files/FileUtil.h"
#include "platform/render/RenderContext.h"
#include "platform/render/RenderTexture.h"
#include "support/TestSupport.h"
#include "unit/render/RenderFixture.h"

#include <gtest/gtest.h>

namespace {
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
} // namespace

using RenderSystemTest = RenderFixture;

TEST_F(RenderSystemTest, HeadlessInitSetsTheScreenAndClearsWithTheCameraBackground) {
    EXPECT_EQ(Screen::width(), kWidth);
    EXPECT_EQ(Screen::height(), kHeight);
    MakeCamera("Main Camera", Color(0, 1, 0, 1));
    Step();
    EXPECT_EQ(ScreenPixel(0, 0), kGreen);
    EXPECT_EQ(ScreenPixel(kWidth - 1, kHeight - 1), kGreen);
}

TEST_F(RenderSystemTest, NearerQuadIsDrawnOverFartherOneWhateverTheHierarchyOrder) {
    MakeCamera();
    MakeQuad("red", {0, 0, 0}, 2, Color::red(), Plain());
    MakeQuad("blue", {0, 0, 1}, 4, Color(0, 0, 1), Plain());
    Step();
    EXPECT_EQ(ScreenPixel(32, 32), kRed);  // centre: both quads, red is nearer
    // 13 pixels above the centre is about 1.6 units: past red's half size of 1 but within blue's
    // 2. Row 60 below is 3.5 units up, beyond both.
    EXPECT_EQ(ScreenPixel(32, 45), kBlue); // outside red (1 unit = 8 px from the centre)
    EXPECT_EQ(ScreenPixel(32, 60), kWhite);
}

TEST_F(RenderSystemTest, EqualDepthDrawsInHierarchyOrderLaterChildOnTop) {
    MakeCamera();
    GameObject* layer = GameObject::Create("layer");
    MakeQuad("first", {0, 0, 0}, 4, Color::red(), Plain(), layer->transform());
    GameObject* second = MakeQuad("second", {0, 0, 0}, 4, Color(0, 0, 1), Plain(), layer->transform());
    Step();
    EXPECT_EQ(ScreenPixel(32, 32), kBlue);

    // Both quads share one depth, so sibling order alone decides. As first sibling this one is
    // drawn earlier and the red quad covers it.
    second->transform()->SetAsFirstSibling();
    Step();
    EXPECT_EQ(ScreenPixel(32, 32), kRed);
}

TEST_F(RenderSystemTest, SortingOrderComesBeforeDepth) {
    MakeCamera();
    GameObject* near = MakeQuad("near", {0, 0, -1}, 4, Color::red(), Plain());
    MakeQuad("far", {0, 0, 1}, 4, Color(0, 0, 1), Plain());
    // By depth the red quad would win, as z = -1 is closer to the camera at z = -10. An order
    // below the other quad's untouched one sends it underneath all the same.
    near->GetComponent<MeshRenderer>()->setSortingOrder(-1);
    Step();
    EXPECT_EQ(ScreenPixel(32, 32), kBlue);
}

TEST_F(RenderSystemTest, VertexColoursAreDrawnPerVertexAndTimesTheTint) {
    MakeCamera();
    GameObject* quad = MakeQuad("quad", {0, 0, 0}, 8, Color::white(), Plain());
    auto mesh = quad->GetComponent<MeshFilter>()->sharedMesh();
    // Square lists its two bottom corners first and its two top corners last, so this makes a
    // gradient from red up to blue. Rows 1 and 62 lie about 1.5 pixels inside the edges, where the
    // other colour has reached only 1.5 / 64 of 255, about 6; hence the limits of 15 and 240.
    mesh->setColors({Color::red(), Color::red(), Color(0, 0, 1), Color(0, 0, 1)});
    Step();
    Color32 bottom = ScreenPixel(32, 1);
    Color32 top = ScreenPixel(32, 62);
    EXPECT_GT(bottom.r, 240);
    EXPECT_LT(bottom.b, 15);
    EXPECT_GT(top.b, 240);
    EXPECT_LT(top.r, 15);

    mesh->SetAllColors(Color(1, 1, 1));
    quad->GetComponent<MeshRenderer>()->sharedMaterial()->setColor(Color(0.5f, 1.0f, 0.0f));
    Step();
    // White vertices leave just the tint: 0.5 * 255 = 127.5, rounded up to 128.
    EXPECT_EQ(ScreenPixel(32, 32), Color32(128, 255, 0, 255));
}

TEST_F(RenderSystemTest, BlendModesMultiplyDarkenAdditiveBrightensNormalMixesByAlpha) {
    struct Case {
        BlendMode mode;
        Color over;
        Color32 expected;
    };
    // Over a base of (200, 100, 50), multiplying by 0.5 halves each channel, adding 0.2 adds 51
    // (200 + 51 = 251), and black at half alpha halves the base again.
    const Case cases[] = {
        {BlendMode::Multiply, Color(0.5f, 0.5f, 0.5f), Color32(100, 50, 25, 255)},
        {BlendMode::Additive, Color(0.2f, 0.2f, 0.2f), Color32(251, 151, 101, 255)},
        {BlendMode::Normal, Color(0, 0, 0, 0.5f), Color32(100, 50, 25, 255)},
    };
    for (const Case& c : cases) {
        // Each mode needs a scene holding only its own two quads, because a leftover quad would
        // blend in as well. The renderer has to be attached again once the engine is reset.
        Engine::Instance().Reset(&clock);
        RenderSystem::Instance().AttachToEngine();
        MakeCamera();
        MakeQuad("base", {0, 0, 1}, 8, Color(200.0f / 255, 100.0f / 255, 50.0f / 255), Plain());
        MakeQuad("over", {0, 0, 0}, 4, c.over, Plain(c.mode));
        Step();
        Color32 got = ScreenPixel(32, 32);
        EXPECT_NEAR(got.r, c.expected.r, 1) << static_cast<int>(c.mode);
        EXPECT_NEAR(got.g, c.expected.g, 1) << static_cast<int>(c.mode);
        EXPECT_NEAR(got.b, c.expected.b, 1) << static_cast<int>(c.mode);
        EXPECT_EQ(ScreenPixel(2, 2), Color32(200, 100, 50, 255)) << "outside the blended quad";
    }
}

TEST_F(RenderSystemTest, CullingMaskHidesOtherLayersAndInactiveOrDisabledRenderersAreNotDrawn) {
    Camera* camera = MakeCamera();
    GameObject* piece = MakeQuad("piece", {0, 0, 0}, 4, Color::red(), Plain());
    piece->setLayer(9);
    // Bit n of the mask lets layer n through, so this camera sees layer 9 alone; the inverted mask
    // further down sees all layers but that one.
    camera->setCullingMask(1u << 9);
    Step();
    EXPECT_EQ(ScreenPixel(32, 32), kRed);

    camera->setCullingMask(~(1u << 9));
    Step();
    EXPECT_EQ(ScreenPixel(32, 32), kWhite);

    // The mask is opened fully first, so the blank screen can only come from the disabled
    // renderer.
    camera->setCullingMask(~0u);
    piece->GetComponent<MeshRenderer>()->setEnabled(false);
    Step();
    EXPECT_EQ(ScreenPixel(32, 32), kWhite);

    // Enabled again before the object is deactivated, so that each check has a single cause.
    piece->GetComponent<MeshRenderer>()->setEnabled(true);
    piece->SetActive(false);
    Step();
    EXPECT_EQ(ScreenPixel(32, 32), kWhite);
}

TEST_F(RenderSystemTest, FrameIsSkippedWhenNothingVisibleChanged) {
    MakeCamera();
    GameObject* quad = MakeQuad("quad", {0, 0, 0}, 2, Color::red(), Plain());
    Step();
    // Baseline for the counts below: idle steps must leave it alone, while a mesh edit and an
    // explicit request must each add exactly one frame.
    uint64_t drawn = RenderSystem::Instance().framesDrawn();
    Step(5);
    EXPECT_EQ(RenderSystem::Instance().framesDrawn(), drawn);

    quad->GetComponent<MeshFilter>()->sharedMesh()->SetAllColors(Color(0, 0, 1));
    Step();
    EXPECT_EQ(RenderSystem::Instance().framesDrawn(), drawn + 1);
    EXPECT_EQ(ScreenPixel(32, 32), kBlue);

    RenderSystem::Instance().RequestRedraw();
    Step();
    EXPECT_EQ(RenderSystem::Instance().framesDrawn(), drawn + 2);
}

TEST_F(RenderSystemTest, OneMaterialRunIsOneDrawCall) {
    MakeCamera();
    auto shared = Plain();
    for (int i = 0; i < 10; ++i) {
        MakeQuad("piece" + std::to_string(i), {-3.0f + 0.6f * i, 0, 0}, 0.5f, Color::red(), shared);
    }
    // Plain() makes a new Material object, so this quad cannot join the run of ten that share one,
    // although its settings are the same. That gives 2 draw calls for 11 meshes of 2 triangles
    // each.
    MakeQuad("other", {0, 2, 0}, 0.5f, Color::red(), Plain());
    Step();
    EXPECT_EQ(RenderSystem::Instance().lastStats().meshes, 11);
    EXPECT_EQ(RenderSystem::Instance().lastStats().drawCalls, 2);
    EXPECT_EQ(RenderSystem::Instance().lastStats().triangles, 22);
}

TEST_F(RenderSystemTest, CamerasDrawInDepthOrder) {
    Camera* back = MakeCamera("Back", Color(0, 1, 0, 1));
    Camera* front = MakeCamera("Front", Color::red());
    // Each camera clears the screen to its own background, so the one drawn last, with the highest
    // depth, is the one seen. Raising the other to 2 swaps them.
    front->setDepth(1);
    Step();
    EXPECT_EQ(ScreenPixel(32, 32), kRed);
    back->setDepth(2);
    Step();
    EXPECT_EQ(ScreenPixel(32, 32), kGreen);
}

TEST_F(RenderSystemTest, OverlaysDrawOverTheWorldInOrderInsideTheirClip) {
    MakeCamera();
    MakeQuad("quad", {0, 0, 0}, 8, Color::red(), Plain());
    RenderSystem& render = RenderSystem::Instance();
    // Added before the overlay of order 5 yet drawn after it, which shows that the order number
    // counts and not the order of the calls. The returned id is kept for RemoveOverlay.
    int late = render.AddOverlay(10, [](RenderContext& c) { c.FillRect({0, 0, 32, 64}, Color(0, 0, 1)); });
    render.AddOverlay(5, [](RenderContext& c) {
        c.PushClipRect({0, 0, 64, 16});
        c.FillRect({0, 0, 64, 64}, Color(0, 1, 0));
        c.PopClipRect();
    });
    Step();
    EXPECT_EQ(ScreenPixel(10, 8), kBlue);  // both overlays; order 10 is drawn last
    EXPECT_EQ(ScreenPixel(50, 8), kGreen); // inside the clip
    EXPECT_EQ(ScreenPixel(50, 40), kRed);  // outside the clip: the world shows

    render.RemoveOverlay(late);
    Step();
    EXPECT_EQ(ScreenPixel(10, 8), kGreen);
}

TEST_F(RenderSystemTest, RenderTextureCameraIsReadBackAtItsOwnSize) {
    Camera* camera = MakeCamera("Capture", Color(0, 1, 0, 1));
    auto target = std::make_shared<RenderTexture>(16, 16);
    camera->setTargetTexture(target);
    MakeQuad("quad", {0, 0, 0}, 4, Color::red(), Plain());
    Step();
    EXPECT_EQ(ScreenPixel(32, 32), Color32(0, 0, 0, 255)) << "no camera draws to the screen";

    RenderTexture::setActive(target.get());
    Texture2D image(16, 16);
    ASSERT_TRUE(image.ReadPixels(Rect(0, 0, 16, 16), 0, 0));
    RenderTexture::setActive(nullptr);
    // The same 8-unit view on 16 pixels gives 2 pixels a unit, so the 4-unit quad covers pixels 4
    // to 11 and the corner keeps the background.
    EXPECT_EQ(image.GetPixel32(8, 8), kRed);
    EXPECT_EQ(image.GetPixel32(0, 0), kGreen);

    // With no active render texture the screen is read: a 4 x 4 block of it, placed at (2, 2).
    ASSERT_TRUE(image.ReadPixels(Rect(30, 30, 4, 4), 2, 2));
    // The block fills pixels 2 to 5 both ways, so (3, 3) comes from the black screen while (1, 1)
    // still holds the green read from the render texture.
    EXPECT_EQ(image.GetPixel32(3, 3), Color32(0, 0, 0, 255));
    EXPECT_EQ(image.GetPixel32(1, 1), kGreen) << "outside the copied block";
    EXPECT_EQ(camera->pixelWidth(), 16);
}

TEST_F(RenderSystemTest, RenderTextureReadBackShowsChangesMadeEarlierInTheFrame) {
    Camera* camera = MakeCamera("Capture");
    auto target = std::make_shared<RenderTexture>(16, 16);
    camera->setTargetTexture(target);
    GameObject* quad = MakeQuad("quad", {0, 0, 0}, 4, Color::red(), Plain());
    Step();
    quad->GetComponent<MeshFilter>()->sharedMesh()->SetAllColors(Color(0, 0, 1));
    // No Step runs after the colour change, so the read-back must draw the target again; the
    // pixels of the last frame would still be red.
    std::shared_ptr<Texture2D> image = RenderSystem::Instance().ReadRenderTexture(*target);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetPixel32(8, 8), kBlue);
}

TEST_F(RenderSystemTest, CaptureSupersamplesSoEdgesGetIntermediateColours) {
    Camera* camera = MakeCamera("Main Camera", Color::white());
    // A square turned 45 degrees: its edges cross pixels at every angle.
    GameObject* quad = MakeQuad("diamond", {0, 0, 0}, 5, Color::black(), Plain());
    quad->transform()->setLocalEulerAngles({0, 0, 45});

    // Counts pixels that are neither nearly black nor nearly white. One channel is enough, since
    // black on white mixes only to greys.
    auto countGreys = [](const Texture2D& image) {
        int greys = 0;
        for (Color32 c : image.GetPixels32()) {
            greys += (c.r > 20 && c.r < 235) ? 1 : 0;
        }
        return greys;
    };
    std::shared_ptr<Texture2D> sharp = RenderSystem::Instance().Capture(*camera, 64, 64, 1);
    std::shared_ptr<Texture2D> smooth = RenderSystem::Instance().Capture(*camera, 64, 64, 4);
    ASSERT_TRUE(sharp && smooth);
    EXPECT_EQ(countGreys(*sharp), 0);
    // The side of 5 units has a half diagonal of about 28 pixels, so the four edges cross some 113
    // pixel rows between them, well above the limit. With a factor of 1 nothing is averaged and no
    // greys appear.
    EXPECT_GT(countGreys(*smooth), 60);
    EXPECT_EQ(smooth->GetPixel32(32, 32), Color32(0, 0, 0, 255));
    EXPECT_EQ(smooth->GetPixel32(1, 1), Color32(255, 255, 255, 255));
}

TEST_F(RenderSystemTest, ScreenshotWritesAPngOfTheScreenSize) {
    MakeCamera();
    MakeQuad("quad", {0, 0, 0}, 4, Color::red(), Plain());
    RenderSystem::Instance().AddOverlay(0, [](RenderContext& c) {
        c.FillRect({0, 0, 8, 8}, Color(0, 0, 1));
    });
    TempDir dir;
    std::string path = (dir.path() / "shot.png").string();
    // No Step has run since the scene was built, so Screenshot has to draw the world and the
    // overlay itself.
    ASSERT_TRUE(RenderSystem::Instance().Screenshot(path));
    auto bytes = FileUtil::ReadAllText(path);
    ASSERT_TRUE(bytes);
    Texture2D shot(1, 1);
    ASSERT_TRUE(shot.LoadImage(*bytes));
    EXPECT_EQ(shot.width(), kWidth);
    EXPECT_EQ(shot.height(), kHeight);
    EXPECT_EQ(shot.GetPixel32(32, 32), kRed);
    EXPECT_EQ(shot.GetPixel32(2, 2), kBlue);
    EXPECT_EQ(shot.GetPixel32(60, 60), kWhite);
}

// Uses no fixture, so nothing here starts the renderer; Shutdown makes sure it is stopped
// whichever tests ran before.
TEST(RenderSystemStopped, CapturesFailWithALogLineWhenTheRendererIsNotRunning) {
    ScopedLogCapture log;
    RenderSystem::Instance().Shutdown();
    EXPECT_FALSE(RenderSystem::Instance().Screenshot("/tmp/never.png"));
    EXPECT_TRUE(log.Contains(LogType::Error, "render: the renderer is not running"));
    EXPECT_FALSE(RenderSystem::Instance().RenderFrame());
}

TEST_F(RenderSystemTest, PerspectiveCameraDrawsFartherQuadsSmaller) {
    Camera* camera = MakeCamera();
    camera->setOrthographic(false);
    camera->setFieldOfView(60);
    GameObject* quad = MakeQuad("quad", {0, 0, 0}, 2, Color::red(), Plain());
    // Counts pure red pixels over the whole screen. The quad appears as a square, so the root of
    // the count is its side in pixels.
    auto redPixels = [&] {
        int n = 0;
        for (Color32 c : RenderSystem::Instance().ReadScreen()->GetPixels32()) {
            n += c == kRed ? 1 : 0;
        }
        return n;
    };
    Step();
    int near = redPixels();
    // This doubles the distance from 10 to 20. The view there is 2 * 20 * tan(30°) = 23.094 units
    // high, so the side shrinks from about 11.1 to 5.5 pixels.
    quad->transform()->setPosition({0, 0, 10});
    Step();
    int far = redPixels();
    // 2 units at distance 10 with a 60 degree view: 2 / 11.55 of 64 pixels across.
    EXPECT_NEAR(std::sqrt(static_cast<float>(near)), 64.0f * 2.0f / 11.547f, 1.5f);
    EXPECT_NEAR(std::sqrt(static_cast<float>(far)), 64.0f * 2.0f / 23.094f, 1.5f);

    // Just 0.1 behind the camera at z = -10. Without clipping, dividing by the negative depth
    // would project a huge mirrored quad onto the screen.
    quad->transform()->setPosition({0, 0, -10.1f});
    Step();
    EXPECT_EQ(redPixels(), 0) << "behind the camera";
}
