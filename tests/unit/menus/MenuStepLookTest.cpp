// The tutorial's menu step as a group "B" player sees it on a fresh install: the menu
// dimmed, the catalogue's first picture lit in its cell, the hand and the hint.
#include "data/StoredKeys.h"
#include "menus/SvgItem.h"
#include "menus/UIMain.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture2D.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "unit/menus/MenuFixture.h"

using MenuStepLookTest = MenuFixture;

TEST_F(MenuStepLookTest, TheFirstPictureIsLitInTheDimmedMenu) {
    PlayerPrefs::SetString(StoredKeys::PlayerABState, "B");
    StartRendering();
    Launch();
    UIMain& menu = *UIMain::Instance();
    menu.EnterGuideStep1();
    Step(10);
    ASSERT_TRUE(RenderSystem::Instance().Screenshot(ScreenshotPath("tutorial_menu_step.png")));

    SvgItem* cell = menu.guide1_go->GetComponentInChildren<SvgItem>();
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->xml, EntryAt(0));
    std::shared_ptr<Texture2D> screen = RenderSystem::Instance().ReadScreen();
    Rect thumb = static_cast<RectTransform*>(cell->svgImage->transform())->worldRect();
    auto brightness = [&](Vector2 p) {
        Color c = screen->GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
        return (c.r + c.g + c.b) / 3.0f;
    };
    EXPECT_GT(brightness({thumb.x + 8, thumb.y + 8}), 0.7f) << "the cell is not dimmed";
    EXPECT_LT(brightness({20, 20}), 0.6f) << "the menu around it is";
}
