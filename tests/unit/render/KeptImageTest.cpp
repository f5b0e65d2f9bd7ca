#include "platform/render/KeptImage.h"
#include "platform/core/SceneVersion.h"
#include "platform/render/RenderTexture.h"
#include "support/TestSupport.h"
#include "unit/render/RenderFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {
constexpr int kScreenWidth = 270;
constexpr int kScreenHeight = 480;

// A repeating striped tile, like the highlight and glitter materials.
std::shared_ptr<Texture2D> Stripes() {
    auto texture = std::make_shared<Texture2D>(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            texture->SetPixel(x, y, (x + y) % 8 < 4 ? Color(0.7f, 0.8f, 0.9f) : Color::white());
        }
    }
    texture->setWrapMode(TextureWrapMode::Repeat);
    texture->setFilterMode(FilterMode::Bilinear);
    return texture;
}
} // namespace

// A picture of overlapping pieces on layers of their own depth and blending under a root
// the camera pans, drawn through the camera's kept image.
class KeptImageTest : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        ASSERT_TRUE(RenderSystem::Instance().InitHeadless(kScreenWidth, kScreenHeight));
        camera = MakeCamera();
        camera->setOrthographicSize(3.0f);
        root = GameObject::Create("root")->transform();
        camera->KeepImage(root);
        highlight = Plain();
        highlight->setMainTexture(Stripes());
        highlight->setMainTextureScale({6, 6});
        std::mt19937 random(16);
        std::uniform_real_distribution<float> place(-2.2f, 2.2f);
        std::uniform_real_distribution<float> size(0.2f, 0.9f);
        std::uniform_real_distribution<float> channel(0.0f, 1.0f);
        const float depths[] = {0.1f, -0.1f, -0.2f, -0.3f};
        const BlendMode modes[] = {BlendMode::Normal, BlendMode::Normal, BlendMode::Multiply,
                                   BlendMode::Additive};
        for (int layer = 0; layer < 4; ++layer) {
            GameObject* container = GameObject::Create("layer", root);
            container->transform()->setLocalPosition({0, 0, depths[layer]});
            auto material = Plain(modes[layer]);
            for (int i = 0; i < 40; ++i) {
                Color color(channel(random), channel(random), channel(random),
                            layer == 1 && i % 5 == 0 ? 0.6f : 1.0f);
                GameObject* piece =
                    MakeQuad("piece", {0, 0, 0}, size(random), color, material, container->transform());
                piece->transform()->setLocalPosition({place(random), place(random), 0});
                piece->transform()->setLocalEulerAngles({0, 0, place(random) * 20.0f});
                pieces.push_back(piece);
            }
        }
    }

    // The screen as the kept image gives it, and as a redraw of the whole image gives it.
    void ExpectSameAsRedraw(const std::string& after) {
        std::shared_ptr<Texture2D> kept = RenderSystem::Instance().ReadScreen();
        camera->keptImage()->Invalidate();
        RenderSystem::Instance().RequestRedraw();
        std::shared_ptr<Texture2D> redrawn = RenderSystem::Instance().ReadScreen();
        ASSERT_TRUE(kept && redrawn);
        EXPECT_EQ(DifferentPixels(*kept, *redrawn, 0, true), 0) << "after " << after;
    }

    MeshRenderer* RendererOf(int piece) {
        return pieces[static_cast<size_t>(piece)]->GetComponent<MeshRenderer>();
    }
    Mesh& MeshOf(int piece) {
        return *pieces[static_cast<size_t>(piece)]->GetComponent<MeshFilter>()->sharedMesh();
    }
    int64_t Redrawn() const { return camera->keptImage()->redrawnPixels(); }

    Camera* camera = nullptr;
    Transform* root = nullptr;
    std::shared_ptr<Material> highlight;
    std::vector<GameObject*> pieces;
};

TEST_F(KeptImageTest, FillsHighlightsAndDepthChangesRedrawOnlyTheirRegionAndMatchARedraw) {
    Step();
    const int64_t whole = Redrawn();
    EXPECT_GT(whole, int64_t{kScreenWidth} * kScreenHeight);

    MeshOf(3).SetAllColors(Color(0.2f, 0.5f, 0.1f));
    Step();
    EXPECT_GT(Redrawn(), 0);
    EXPECT_LT(Redrawn(), whole / 10) << "a fill redraws its piece's region";
    ExpectSameAsRedraw("a fill");

    for (int piece : {5, 9, 17, 44}) {
        RendererOf(piece)->setSharedMaterial(highlight);
    }
    Step();
    ExpectSameAsRedraw("highlighting four pieces");

    // The bling rule: a piece moves in depth, in front of the layer behind it.
    Vector3 p = pieces[50]->transform()->position();
    pieces[50]->transform()->setPosition({p.x, p.y, 0.0f});
    Step();
    ExpectSameAsRedraw("a piece changing depth");

    Step();
    EXPECT_EQ(Redrawn(), 0) << "nothing changed, nothing redrawn";
}

TEST_F(KeptImageTest, PansScrollTheImageAndZoomsRedrawItAllMatchingARedraw) {
    Step();
    const int64_t whole = Redrawn();

    // A pan within the margin copies only.
    root->setLocalPosition({0.13f, -0.07f, 0});
    Step();
    EXPECT_EQ(Redrawn(), 0);
    ExpectSameAsRedraw("a small pan");

    // Panning on in small steps draws only the strips that come into view.
    for (int i = 1; i <= 12; ++i) {
        root->setLocalPosition(
            {0.13f + 0.0937f * static_cast<float>(i), -0.07f - 0.051f * static_cast<float>(i), 0});
        Step();
        EXPECT_LT(Redrawn(), whole / 3) << "step " << i;
    }
    ExpectSameAsRedraw("a long pan");

    MeshOf(20).SetAllColors(Color(0.9f, 0.1f, 0.1f));
    root->setLocalPosition({1.7f, -0.9f, 0});
    Step();
    ExpectSameAsRedraw("a fill during a pan");

    // During a pinch the kept image is shown scaled; the first frame at rest redraws it.
    root->setLocalScale({1.3f, 1.3f, 1.3f});
    Step();
    EXPECT_EQ(Redrawn(), 0) << "scaled, not redrawn";
    root->setLocalScale({1.6f, 1.6f, 1.6f});
    Step();
    EXPECT_EQ(Redrawn(), 0) << "scaled while the scale keeps changing";
    Step();
    EXPECT_EQ(Redrawn(), whole) << "redrawn at rest";
    ExpectSameAsRedraw("a zoom");

    root->setLocalPosition({-0.4f, 0.35f, 0});
    Step();
    ExpectSameAsRedraw("a pan after the zoom");
}

TEST_F(KeptImageTest, AtWholePixelsTheKeptImageShowsWhatADirectDrawShows) {
    // The whole picture on the screen: SDL's software renderer truncates the coordinates
    // of points left of or above the target towards zero when drawing directly, which
    // the kept image (rounding down) does not copy.
    root->setLocalScale({0.6f, 0.6f, 0.6f});
    Step();
    std::shared_ptr<Texture2D> kept = RenderSystem::Instance().ReadScreen();
    // A camera without a kept image draws the world straight into the screen.
    camera->gameObject()->SetActive(false);
    GameObject* direct = GameObject::Create("direct");
    direct->transform()->setPosition({0, 0, -10});
    auto* plain = direct->AddComponent<Camera>();
    plain->setOrthographicSize(3.0f);
    plain->setBackgroundColor(Color::white());
    RenderSystem::Instance().RequestRedraw();
    std::shared_ptr<Texture2D> drawn = RenderSystem::Instance().ReadScreen();
    ASSERT_TRUE(kept && drawn);
    EXPECT_EQ(DifferentPixels(*kept, *drawn, 0, true), 0);
}

TEST_F(KeptImageTest, ACameraThatMovesWithTheRootKeepsNoMarginAndMatchesARedraw) {
    // A progress camera: under the root, into a supersampled render texture.
    GameObject* go = GameObject::Create("capture", root);
    go->transform()->setLocalPosition({0, 0, -10});
    auto* capture = go->AddComponent<Camera>();
    capture->setOrthographicSize(2.5f);
    capture->setBackgroundColor(Color::white());
    auto target = std::make_shared<RenderTexture>(48, 48, 2);
    capture->setTargetTexture(target);
    capture->KeepImage(root, 0);
    RenderSystem& render = RenderSystem::Instance();
    auto expectSameAsRedraw = [&](const std::string& after) {
        std::shared_ptr<Texture2D> kept = render.ReadRenderTexture(*target);
        capture->keptImage()->Invalidate();
        SceneVersion::Bump();
        std::shared_ptr<Texture2D> redrawn = render.ReadRenderTexture(*target);
        ASSERT_TRUE(kept && redrawn);
        EXPECT_EQ(DifferentPixels(*kept, *redrawn, 0, true), 0) << "after " << after;
    };
    ASSERT_TRUE(render.ReadRenderTexture(*target));
    EXPECT_EQ(capture->keptImage()->redrawnPixels(), 96 * 96) << "the target's size, nothing around it";

    MeshOf(3).SetAllColors(Color(0.2f, 0.5f, 0.1f));
    expectSameAsRedraw("a fill");
    root->setLocalPosition({0.37f, -0.21f, 0});
    ASSERT_TRUE(render.ReadRenderTexture(*target));
    EXPECT_EQ(capture->keptImage()->redrawnPixels(), 0) << "the camera moved with the picture";
    expectSameAsRedraw("a pan");
}

// The progress camera as the game has it: switched off, read now and then, its kept image
// prepared in frames with nothing to draw. Whatever was prepared, a read must give what a
// read with nothing kept gives.
class PreparedKeptImageTest : public KeptImageTest {
  protected:
    void SetUp() override {
        KeptImageTest::SetUp();
        GameObject* go = GameObject::Create("capture", root);
        go->transform()->setLocalPosition({0, 0, -10});
        capture = go->AddComponent<Camera>();
        capture->setOrthographicSize(kView);
        capture->setBackgroundColor(Color::white());
        // The game's progress image: 512 x 512 drawn at twice that, many bands' worth.
        target = std::make_shared<RenderTexture>(512, 512, 2);
        capture->setTargetTexture(target);
        capture->KeepImage(root, 0);
        capture->setPreparedWhenIdle(true);
        capture->setEnabled(false);
        Step();
    }

    std::shared_ptr<Texture2D> Read() {
        capture->setEnabled(true);
        std::shared_ptr<Texture2D> image = RenderSystem::Instance().ReadRenderTexture(*target);
        capture->setEnabled(false);
        return image;
    }
    // Idle frames (one at least) until the kept image is complete; how many it took.
    int FramesUntilReady() {
        int frames = 0;
        do {
            Step();
            ++frames;
        } while (!capture->keptImage()->ready() && frames < 1000);
        return frames;
    }
    void ExpectReadAsFromNothing(const std::string& after) {
        std::shared_ptr<Texture2D> kept = Read();
        capture->keptImage()->Invalidate();
        std::shared_ptr<Texture2D> fresh = Read();
        ASSERT_TRUE(kept && fresh);
        EXPECT_EQ(DifferentPixels(*kept, *fresh, 0, true), 0) << "after " << after;
    }
    int64_t Redrawn() const { return capture->keptImage()->redrawnPixels(); }

    static constexpr float kView = 2.5f;
    static constexpr int64_t kWhole = 1024 * 1024;
    Camera* capture = nullptr;
    std::shared_ptr<RenderTexture> target;
};

TEST_F(PreparedKeptImageTest, IdleFramesFillTheImageInBandsAndThenDoNothing) {
    Step();
    ASSERT_FALSE(capture->keptImage()->ready());
    EXPECT_GT(Redrawn(), 0);
    EXPECT_LT(Redrawn(), kWhole / 4) << "a band, not the picture";
    const int frames = FramesUntilReady();
    EXPECT_GT(frames, 2);
    ASSERT_TRUE(capture->keptImage()->ready());

    const uint64_t readyAt = capture->keptImage()->readyAt();
    Step(5);
    EXPECT_EQ(capture->keptImage()->readyAt(), readyAt) << "nothing changed, nothing prepared";

    std::shared_ptr<Texture2D> image = Read();
    ASSERT_TRUE(image);
    EXPECT_EQ(Redrawn(), 0) << "the read found the picture drawn";

    // A frame that draws the screen prepares nothing; the idle frames after it redraw the
    // fill's region only.
    const uint64_t readAt = capture->keptImage()->readyAt();
    MeshOf(3).SetAllColors(Color(0.2f, 0.5f, 0.1f));
    Step();
    EXPECT_EQ(capture->keptImage()->readyAt(), readAt);
    const int fillFrames = FramesUntilReady();
    EXPECT_GT(capture->keptImage()->readyAt(), readAt);
    EXPECT_LT(fillFrames * 4, frames) << "the fill's region, not the picture";
}

TEST_F(PreparedKeptImageTest, AReadHalfWayOrAfterTheBandsFilledIsTheReadOfNothingKept) {
    // Half-way: the read draws the bands still missing.
    Step(3);
    ASSERT_FALSE(capture->keptImage()->ready());
    ExpectReadAsFromNothing("three bands");

    // Fills, a highlight and a piece moving in depth while bands are still missing, both
    // in what was drawn and in what was not.
    capture->keptImage()->Invalidate();
    SceneVersion::Bump();
    Step(4);
    ASSERT_FALSE(capture->keptImage()->ready());
    for (int piece : {2, 40, 77, 120, 151}) {
        MeshOf(piece).SetAllColors(Color(0.9f, 0.2f, 0.3f));
    }
    RendererOf(60)->setSharedMaterial(highlight);
    Step(2);
    Vector3 p = pieces[90]->transform()->position();
    pieces[90]->transform()->setPosition({p.x, p.y, 0.0f});
    Step(3);
    ASSERT_FALSE(capture->keptImage()->ready());
    ExpectReadAsFromNothing("changes during the bands, read half-way");

    capture->keptImage()->Invalidate();
    SceneVersion::Bump();
    Step(4);
    MeshOf(5).SetAllColors(Color(0.1f, 0.1f, 0.8f));
    RendererOf(61)->setSharedMaterial(highlight);
    FramesUntilReady();
    ExpectReadAsFromNothing("changes during the bands, read once all were drawn");

    MeshOf(6).SetAllColors(Color(0.4f, 0.8f, 0.1f));
    root->setLocalPosition({0.37f, -0.21f, 0});
    FramesUntilReady();
    ExpectReadAsFromNothing("a fill and a pan after the bands");
}

// A zoom scales the root and the progress camera's view with it: the read must show the
// picture as it is now, never the kept image scaled (which would also miss later fills).
TEST_F(PreparedKeptImageTest, AReadAfterAZoomShowsThePictureAsItIs) {
    FramesUntilReady();
    ASSERT_TRUE(Read());
    for (float scale : {1.37f, 1.9f, 0.83f}) {
        root->setLocalScale({scale, scale, scale});
        capture->setOrthographicSize(kView * scale);
        MeshOf(7).SetAllColors(Color(scale / 2.0f, 0.3f, 0.6f));
        Step();
        ExpectReadAsFromNothing("a zoom to " + std::to_string(scale) + " and a fill");
    }
}
