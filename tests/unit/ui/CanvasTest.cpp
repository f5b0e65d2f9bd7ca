/*
 * Tests the canvas side of the UI: scaling to the screen, anchored layout, raycast order and
 * filtering, canvas groups, drawing to a headless renderer, and native sizes. The tests build
 * small hierarchies with the fixture's helpers and then query rects, raycast hits or pixels.
 * Positions and sizes given to the helpers are layout units, while raycast and tap points are
 * screen pixels; at 1080 x 1920 the two have the same scale and {540, 960} is the centre.
 */
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/CanvasWalker.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Sprite.h"
#include "unit/ui/UiFixture.h"

#include <gtest/gtest.h>

using CanvasTest = UiFixture;

TEST_F(CanvasTest, ScalerMatchesTheWidthOfTheReferenceResolution) {
    struct Case {
        int width, height;
        float match, scale;
    };
    // With match 0 the scale is width / 1080, whatever the height; with match 1 it is height /
    // 1920, so 1080 x 960 gives 0.5 instead of 1.
    const Case cases[] = {{1080, 1920, 0, 1.0f},
                          {540, 960, 0, 0.5f},
                          {1440, 2560, 0, 1440.0f / 1080.0f},
                          {1080, 2400, 0, 1.0f},
                          {1536, 2048, 0, 1536.0f / 1080.0f},
                          {1080, 960, 1, 0.5f}};
    Canvas* canvas = MakeCanvas();
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        canvas->GetComponent<CanvasScaler>()->setMatchWidthOrHeight(c.match);
        // Applies the new size and match value at once, without running a frame.
        canvas->ForceUpdate();
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
        // The root spans the screen in layout units; world space is screen pixels.
        Rect units = Rt(canvas)->rect();
        // For 1080 x 960 at scale 0.5 the root is 2160 x 1920 units, while its world rect stays
        // 1080 x 960 pixels.
        EXPECT_NEAR(units.width, static_cast<float>(c.width) / c.scale, 1e-2);
        EXPECT_NEAR(units.height, static_cast<float>(c.height) / c.scale, 1e-2);
        Rect screen = Rt(canvas)->worldRect();
        EXPECT_NEAR(screen.x, 0, 1e-3);
        EXPECT_NEAR(screen.yMax(), static_cast<float>(c.height), 1e-2);
    }
}

TEST_F(CanvasTest, AnchoredControlsFollowAScreenResize) {
    Canvas* canvas = MakeCanvas();
    Image* bar = MakeImage("Bar", canvas->transform(), {0, 125}, {0, 250});
    // The anchors span the bottom edge, so a width of 0 means the full parent width. The centre at
    // y = 125 puts the 250 units of height right on that edge.
    Rt(bar)->setAnchors({0, 0}, {1, 0});
    Step();
    EXPECT_EQ(Rt(bar)->worldRect(), Rect(0, 0, 1080, 250));

    Screen::SetSize(540, 1200);
    Step();
    // Half a pixel per unit: the bar keeps its 250 units of height.
    EXPECT_EQ(Rt(bar)->worldRect(), Rect(0, 0, 540, 125));
    // 1200 pixels at half a pixel per unit are 2400 units.
    EXPECT_FLOAT_EQ(Rt(canvas)->rect().height, 2400);
}

TEST_F(CanvasTest, SafeAreaIsGivenInLayoutUnits) {
    Screen::SetSize(540, 960);
    Screen::SetSafeAreaTop(40);
    Canvas* canvas = MakeCanvas();
    Rect safe = canvas->safeArea();
    // At 540 pixels of width the scale is 0.5, so the 40 pixels cut off at the top are 80 units.
    EXPECT_FLOAT_EQ(safe.height, 1920 - 80);
    EXPECT_FLOAT_EQ(safe.yMax(), Rt(canvas)->rect().yMax() - 80);
}

TEST_F(CanvasTest, RaycastReturnsEveryHitFrontFirstAcrossCanvases) {
    Canvas* back = MakeCanvas("Back", 0);
    Canvas* front = MakeCanvas("Front", 5);
    Image* panel = MakeImage("Panel", back->transform(), {}, {600, 600});
    Image* button = MakeImage("Button", Rt(panel), {}, {200, 200});
    Image* label = MakeImage("Label", Rt(button), {}, {100, 100});
    Image* popup = MakeImage("Popup", front->transform(), {}, {300, 300});
    // A later sibling is drawn over an earlier one.
    Image* sibling = MakeImage("Sibling", back->transform(), {250, 0}, {200, 200});

    std::vector<RaycastResult> hits = EventSystem::RaycastAll({540, 960});
    // The sibling covers x from 150 to 350 right of the centre, so this point misses it. The popup
    // comes first for its canvas order; inside the back canvas a child comes before its parent.
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].gameObject.get(), popup->gameObject());
    EXPECT_EQ(hits[1].gameObject.get(), label->gameObject());
    EXPECT_EQ(hits[2].gameObject.get(), button->gameObject());
    EXPECT_EQ(hits[3].gameObject.get(), panel->gameObject());
    EXPECT_GT(hits[0].sortingOrder, hits[1].sortingOrder);

    // 280 pixels right of the centre lies inside the panel (up to 300) and the sibling (150 to
    // 350), but outside the button and the popup.
    hits = EventSystem::RaycastAll({540 + 280, 960});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject.get(), sibling->gameObject());

    // Raising the back canvas puts it in front.
    back->setSortingOrder(10);
    // Sorting order 10 now beats 5, so all hits of the back canvas come before the popup.
    hits = EventSystem::RaycastAll({540, 960});
    EXPECT_EQ(hits[0].gameObject.get(), label->gameObject());
    EXPECT_EQ(hits.back().gameObject.get(), popup->gameObject());
}

TEST_F(CanvasTest, RaycastSkipsWhatDoesNotBlock) {
    Canvas* canvas = MakeCanvas();
    Image* screenA = MakeImage("ScreenA", canvas->transform(), {}, {1080, 1920});
    Image* inA = MakeImage("InA", Rt(screenA), {}, {200, 200});
    Image* screenB = MakeImage("ScreenB", canvas->transform(), {}, {1080, 1920});
    Image* decoration = MakeImage("Decoration", Rt(screenB), {}, {200, 200});
    decoration->setRaycastTarget(false);
    auto* group = screenB->gameObject()->AddComponent<CanvasGroup>();

    auto names = [] {
        std::vector<std::string> out;
        for (const RaycastResult& r : EventSystem::RaycastAll({540, 960})) {
            out.push_back(r.gameObject->name());
        }
        return out;
    };
    // Both screens cover the whole area, yet a hit on ScreenB does not end the search: everything
    // under the point is returned, front first. Decoration is missing because it is no raycast
    // target.
    EXPECT_EQ(names(), (std::vector<std::string>{"ScreenB", "InA", "ScreenA"}));
    // A hidden screen (alpha 0) still blocks until it stops blocking raycasts.
    group->setAlpha(0);
    EXPECT_EQ(names().front(), "ScreenB");
    group->setBlocksRaycasts(false);
    EXPECT_EQ(names(), (std::vector<std::string>{"InA", "ScreenA"}));
    // A group below that ignores its parents blocks again.
    auto* inner = decoration->gameObject()->AddComponent<CanvasGroup>();
    // ScreenB's group has stopped blocking, which would also hold for its children; ignoring
    // parent groups cuts Decoration off from that. It must become a raycast target again as well.
    inner->setIgnoreParentGroups(true);
    decoration->setRaycastTarget(true);
    EXPECT_EQ(names().front(), "Decoration");
    // Inactive objects and disabled graphics are not hit.
    decoration->gameObject()->SetActive(false);
    inA->setEnabled(false);
    // ScreenB stays out of the list because its group still does not block.
    EXPECT_EQ(names(), (std::vector<std::string>{"ScreenA"}));
}

TEST_F(CanvasTest, RectMaskClipsRaycastsToItsRect) {
    Canvas* canvas = MakeCanvas();
    Image* view = MakeImage("View", canvas->transform(), {}, {400, 400});
    view->gameObject()->AddComponent<RectMask2D>();
    Image* item = MakeImage("Item", Rt(view), {0, 300}, {200, 400});
    // Inside the item but outside the view.
    EXPECT_TRUE(EventSystem::RaycastAll({540, 960 + 450}).empty());
    ASSERT_EQ(EventSystem::RaycastAll({540, 960 + 150}).size(), 2u);
    EXPECT_EQ(EventSystem::RaycastAll({540, 960 + 150}).front().gameObject.get(), item->gameObject());
}

TEST_F(CanvasTest, CanvasGroupsCombineDownTheHierarchy) {
    Canvas* canvas = MakeCanvas();
    RectTransform* screen = MakeRect("Screen", canvas->transform());
    auto* outer = screen->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* panel = MakeRect("Panel", screen);
    auto* inner = panel->gameObject()->AddComponent<CanvasGroup>();
    Image* image = MakeImage("ButtonImage", panel, {}, {200, 200});
    auto* button = image->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add(Delegate<>(this, [&clicks] { ++clicks; }));
    MakeEventSystem();
    Step();

    outer->setAlpha(0.5f);
    inner->setAlpha(0.5f);
    // Alphas multiply down the hierarchy, 0.5 * 0.5 = 0.25; a group that ignores its parents
    // counts only its own 0.5.
    EXPECT_FLOAT_EQ(CanvasWalker::StateOf(*image->gameObject()).alpha, 0.25f);
    inner->setIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(CanvasWalker::StateOf(*image->gameObject()).alpha, 0.5f);
    // Has to be switched back, or the outer group's interactable flag tested next would not reach
    // the button.
    inner->setIgnoreParentGroups(false);

    outer->setInteractable(false);
    // IsInteractable includes the groups above the button, while interactable() is the button's
    // own flag, which the group leaves unchanged.
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_TRUE(button->interactable());
    Tap({540, 960});
    EXPECT_EQ(clicks, 0);
    outer->setInteractable(true);
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasTest, GroupAlphaAndSortingShowOnScreen) {
    ASSERT_TRUE(RenderSystem::Instance().InitHeadless(108, 192));
    Canvas* back = MakeCanvas("Back", 1);
    Canvas* front = MakeCanvas("Front", 2);
    Image* white = MakeImage("White", back->transform(), {}, {1080, 1920}, Color::white());
    Image* black = MakeImage("Black", front->transform(), {}, {500, 500}, Color::black());
    auto* group = black->gameObject()->AddComponent<CanvasGroup>();
    group->setAlpha(0.5f);
    Step();
    std::shared_ptr<Texture2D> screen = RenderSystem::Instance().ReadScreen();
    ASSERT_TRUE(screen);
    // Black at half alpha over white gives about 127.5; the tolerance of 2 leaves room for
    // rounding. The corner pixel lies outside the black square and stays pure white.
    EXPECT_NEAR(screen->GetPixel32(54, 96).r, 128, 2);
    EXPECT_EQ(screen->GetPixel32(5, 5).r, 255);

    // Order 0 is below the back canvas's 1, so the opaque white image now hides the black one.
    front->setSortingOrder(0);
    Step();
    screen = RenderSystem::Instance().ReadScreen();
    EXPECT_EQ(screen->GetPixel32(54, 96).r, 255);

    // A restarted renderer has no overlays until the canvases attach again.
    RenderSystem::Instance().Shutdown();
    ASSERT_TRUE(RenderSystem::Instance().InitHeadless(108, 192));
    // Must follow the new InitHeadless, since the overlays are attached to the running renderer.
    CanvasRegistry::ReattachOverlays();
    Step();
    screen = RenderSystem::Instance().ReadScreen();
    EXPECT_EQ(screen->GetPixel32(5, 5).r, 255);
    // The renderer is one shared instance, so the test shuts it down again instead of leaving it
    // running for later tests.
    RenderSystem::Instance().Shutdown();
    EXPECT_TRUE(white->isActiveAndEnabled());
}

TEST_F(CanvasTest, NativeSizeIsTheArtsPixelsAroundTheAnchorPoint) {
    Canvas* canvas = MakeCanvas();
    auto texture = std::make_shared<Texture2D>(40, 20);
    RectTransform* spriteRect = MakeRect("Sprite", canvas->transform());
    spriteRect->setAnchors({0.2f, 0.3f}, {0.8f, 0.9f});
    auto* image = spriteRect->gameObject()->AddComponent<Image>();
    image->setSprite(Sprite::Create(texture, {0, 0, 30, 20}, 2.0f));
    image->SetNativeSize();
    // The anchors are folded into one point because a size delta is added to the span between
    // them; only without a span is it the size itself. 30 x 20 pixels at 2 pixels per unit make 15
    // x 10.
    EXPECT_EQ(spriteRect->anchorMax(), spriteRect->anchorMin());
    EXPECT_EQ(spriteRect->sizeDelta(), Vector2(15, 10));

    RectTransform* rawRect = MakeRect("Raw", canvas->transform());
    rawRect->setAnchors({0, 0}, {1, 1});
    auto* raw = rawRect->gameObject()->AddComponent<RawImage>();
    raw->SetNativeSize();
    EXPECT_EQ(rawRect->anchorMax(), Vector2(1, 1)) << "without a texture nothing changes";
    raw->setTexture(texture);
    raw->setUvRect({0, 0, 0.5f, 1});
    raw->SetNativeSize();
    EXPECT_EQ(rawRect->anchorMax(), Vector2(0, 0));
    // The uv rect shows half of the 40 pixel width, so the native size is 20 x 20, not 40 x 20.
    EXPECT_EQ(rawRect->sizeDelta(), Vector2(20, 20));
}
