#include "coloring/PieceHint.h"
#include "coloring/PieceNumbers.h"
#include "picture/SvgPivot.h"
#include "platform/files/FileUtil.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/RectTransform.h"
#include "unit/coloring/ColoringScreenFixture.h"

// The colouring screen keeps its opaque interface panels (palette, top bar) drawn between
// frames. After every change a player makes, the first frame drawn is the same, pixel for
// pixel, as one where every overlay draws whole; and on a frame where nothing in them
// changed they really are copied, not drawn.
class KeptPanelsOnScreenTest : public ColoringScreenFixture {
  protected:
    void SetUp() override {
        ColoringScreenFixture::SetUp();
        StartRendering(540, 960);
        BuildScreen();
        auto svg = FileUtil::ReadAllText(Picture("mosaic_hexagons"));
        ASSERT_TRUE(svg);
        OpenPicture("hexagons-1", *svg);
        Step(2);
    }

    static std::shared_ptr<Texture2D> Redrawn(bool keeping) {
        RenderSystem& render = RenderSystem::Instance();
        render.setKeepsPanels(keeping);
        render.RequestRedraw();
        return render.ReadScreen();
    }

    // The frame drawn now against the same frame with every overlay drawn whole; then the
    // kept images are made again and a frame with no change must copy them all.
    void ExpectLikeWhole(const std::string& after) {
        RenderSystem& render = RenderSystem::Instance();
        auto kept = render.ReadScreen();
        auto whole = Redrawn(false);
        ASSERT_TRUE(kept && whole);
        EXPECT_EQ(DifferentPixels(*kept, *whole, 0, true), 0) << "after " << after;
        Redrawn(true);
        auto again = Redrawn(true);
        EXPECT_GE(render.lastStats().keptPanels, 1) << "after " << after;
        EXPECT_EQ(render.lastStats().redrawnPanels, 0) << "after " << after;
        ASSERT_TRUE(again);
        EXPECT_EQ(DifferentPixels(*again, *whole, 0, true), 0) << "a kept frame after " << after;
    }

    static Vector2 CentreOf(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        auto* rt = go ? dynamic_cast<RectTransform*>(go->transform()) : nullptr;
        return rt ? rt->worldRect().center() : Vector2::zero();
    }
};

TEST_F(KeptPanelsOnScreenTest, FramesDrawLikeAWholeRedrawAfterEveryChange) {
    ExpectLikeWhole("opening");
    Transform* root = SvgPivot::Instance()->transform();
    const Vector3 home = root->position();
    root->setLocalScale({2.5f, 2.5f, 1.0f});
    Step();
    ExpectLikeWhole("zooming in");
    ASSERT_FALSE(PieceNumbers::Instance()->VisibleLabels(*Camera::main()).empty());
    root->setPosition(home + Vector3{1.3f, -0.7f, 0.0f});
    Step();
    ExpectLikeWhole("a pan");

    const Color colour = ui->coloringPieceArr.front()->defaultColor.color;
    ui->OnToggleChange(colour, {0, 0}, true);
    Step();
    ExpectLikeWhole("picking a colour");
    int fills = 0;
    for (const Ref<ColoringPiece>& piece : ui->coloringPieceArr) {
        Vector2 at = ScreenOf(*piece);
        bool onScreen = at.x > 0 && at.y > 0 && at.x < Screen::width() && at.y < Screen::height();
        if (fills < 6 && onScreen && piece->defaultColor.color == colour) {
            ui->clickCheck({at.x, at.y, 0.0f});
            ++fills;
        }
    }
    ASSERT_GT(fills, 0);
    Step();
    ExpectLikeWhole("fills that move the colour's ring");

    ASSERT_TRUE(GameObject::Find("HintButton"));
    const Vector2 hint = CentreOf("HintButton");
    Touch(TouchPhase::Began, hint);
    ExpectLikeWhole("pressing the hint button");
    Touch(TouchPhase::Ended, hint);
    Step(5);
    ExpectLikeWhole("the hint's flight and pulse");

    UIMain* menu = UIMain::Instance();
    menu->loading_go->SetActive(true);
    Step();
    ExpectLikeWhole("a popup opening");
    menu->loading_go->SetActive(false);
    Step();
    ExpectLikeWhole("the popup closing");

    menu->ShowUI(menu->menuUI.get());
    Step(3);
    ExpectLikeWhole("a change of screen");
    menu->ShowUI(menu->gamingUI.get());
    Step(3);
    ExpectLikeWhole("coming back");
}
