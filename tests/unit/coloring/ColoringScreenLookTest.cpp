#include "unit/coloring/ColoringScreenFixture.h"

#include "coloring/ColorSelectOne.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/CaseName.h"

namespace {
struct Size {
    int width;
    int height;
};

Vector2 Centre(const Component& c) {
    return static_cast<RectTransform*>(c.transform())->worldRect().center();
}
} // namespace

class ColoringScreenLookTest : public ColoringScreenFixture, public ::testing::WithParamInterface<Size> {
  protected:
    // The colour button of page 0 showing slot `slot`.
    ColorSelectOne* Button(int slot) {
        for (ColorSelectOne* one :
             GameObject::Find("ColoringCanvas")->GetComponentsInChildren<ColorSelectOne>()) {
            if (one->toggleOnPos == PaletteSlot{0, slot}) {
                return one;
            }
        }
        return nullptr;
    }
};

// Paints a few pieces the way a player does (pick a colour, tap its pieces) and keeps a
// screenshot; what is on screen must be what the palette and the pieces say.
TEST_P(ColoringScreenLookTest, ShowsThePictureAndItsPalette) {
    Size size = GetParam();
    StartRendering(size.width, size.height);
    BuildScreen(Picture("animal_cat"), "animal_cat-look");
    Step(10);
    ASSERT_TRUE(ui->playing);
    for (int slot = 0; slot < 5; ++slot) {
        ColorSelectOne* button = Button(slot);
        ASSERT_NE(button, nullptr);
        Tap(Centre(*button->imgColor));
        ASSERT_EQ(ui->toggleOnPos, (PaletteSlot{0, slot}));
        int painted = 0;
        for (const Ref<ColoringPiece>& piece : ui->coloringPieceArr) {
            if (painted < 3 && piece->defaultColor.color == ui->curPaintColor.color) {
                Tap(ScreenOf(*piece));
                ++painted;
            }
        }
    }
    Step(30);
    std::string name = "coloring_" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png";
    ASSERT_TRUE(RenderSystem::Instance().Screenshot(ScreenshotPath(name)));

    std::shared_ptr<Texture2D> screen = RenderSystem::Instance().ReadScreen();
    ASSERT_TRUE(screen);
    // Beside the colour's number, which sits in the middle of the swatch.
    Image& image = *Button(6)->imgColor;
    Rect rect = static_cast<RectTransform*>(image.transform())->worldRect();
    Vector2 swatch = rect.center() - Vector2{rect.width * 0.3f, 0.0f};
    Color shown = screen->GetPixel(static_cast<int>(swatch.x), static_cast<int>(swatch.y));
    Color wanted = ui->colorTagColors[0][6];
    EXPECT_NEAR(shown.r, wanted.r, 0.02f);
    EXPECT_NEAR(shown.g, wanted.g, 0.02f);
    EXPECT_NEAR(shown.b, wanted.b, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ColoringScreenLookTest, ::testing::Values(Size{1080, 1920}, Size{540, 960}),
                         CaseName());
