#include "data/LoadRoot.h"
#include "menus/CenterPageController.h"
#include "menus/CenterPageListAdapter.h"
#include "platform/ui/RectTransform.h"
#include "scenes/MainSceneBuilder.h"
#include "unit/menus/MenuFixture.h"

// The home page's collapsing title banner and the grid that drives it, played with real
// touches on a 1080 x 1920 screen (the menu's 1280 units are 0.84375 pixels each).
class CenterPageTest : public MenuFixture {
  protected:
    VEL::Lists::CenterPageListAdapter& List() const {
        return *CenterPageController::Instance()->gameCenterListAdapter;
    }
    // A point in the middle of the grid, below the banner.
    Vector2 InGrid() const { return CentreOf(*CatalogueCell(2)); }
    void Move(Vector2 from, Vector2 by, int steps = 10) {
        for (int i = 1; i <= steps; ++i) {
            Touch(TouchPhase::Moved, from + by * (static_cast<float>(i) / static_cast<float>(steps)));
        }
    }
    // Lets inertia and springs settle.
    void Settle() { Step(120); }
};

TEST_F(CenterPageTest, TheListScrollsByExactlyTheBannersCollapse) {
    Launch();
    EXPECT_NEAR(List().MaxScrollOffset(), MainSceneBuilder::kFreezeMoveHeight, 0.5f);
    EXPECT_NEAR(CenterPageController::Instance()->centerRootHeight,
                List().ViewportSize() -
                    (MainSceneBuilder::kTitleRowHeight - MainSceneBuilder::kFreezeMoveHeight),
                0.5f);
    EXPECT_DOUBLE_EQ(Grid().GetNormalizedPosition(), 1.0) << "the first build shows the grid's top";
}

TEST_F(CenterPageTest, AnEmptyCatalogueStillCollapsesTheBanner) {
    SetCatalogue({});
    Launch();
    EXPECT_EQ(Grid().GetItemsCount(), 0);
    EXPECT_NEAR(List().MaxScrollOffset(), MainSceneBuilder::kFreezeMoveHeight, 0.5f);
}

// Dragging up in the grid first moves the banner up; once it has collapsed the same drag
// scrolls the grid.
TEST_F(CenterPageTest, DraggingUpCollapsesTheBannerBeforeTheGridScrolls) {
    Launch();
    Vector2 start = InGrid();
    Touch(TouchPhase::Began, start);
    Move(start, {0, 200});
    EXPECT_GT(List().ScrollOffset(), 150.0f) << "the banner moves with the finger";
    EXPECT_FLOAT_EQ(Grid().ScrollOffset(), 0.0f) << "the grid waits";
    EXPECT_GT(List().NowNormalPosition, 0.0);

    Move(start + Vector2{0, 200}, {0, 500});
    Touch(TouchPhase::Ended, start + Vector2{0, 700});
    EXPECT_TRUE(List().nowFreeze) << "collapsed";
    EXPECT_GT(Grid().ScrollOffset(), 150.0f) << "then the grid scrolls";
    Settle();
    EXPECT_NEAR(List().ScrollOffset(), MainSceneBuilder::kFreezeMoveHeight, 0.5f);
}

// With the banner collapsed and the grid at its top, dragging down pulls the banner back;
// a drag that starts on the banner's strip does not move the list.
TEST_F(CenterPageTest, DraggingDownAtTheGridsTopPullsTheBannerBack) {
    Launch();
    List().SetNormalizedPosition(0.0);
    Step(2);
    ASSERT_TRUE(List().nowFreeze);

    Vector2 strip{static_cast<float>(width) / 2.0f, static_cast<float>(height) - 60.0f};
    Drag({strip, strip + Vector2{0, -300}});
    Settle();
    EXPECT_NEAR(List().ScrollOffset(), MainSceneBuilder::kFreezeMoveHeight, 0.5f)
        << "only grid drags move it";

    Vector2 start = InGrid();
    Touch(TouchPhase::Began, start);
    Move(start, {0, -200});
    Touch(TouchPhase::Ended, start + Vector2{0, -200});
    Step();
    EXPECT_FALSE(List().nowFreeze);
    EXPECT_LT(List().ScrollOffset(), MainSceneBuilder::kFreezeMoveHeight - 100.0f);
    EXPECT_LE(Grid().ScrollOffset(), 0.0f);
}

// The first movement decides: a mostly horizontal start keeps the whole gesture in the
// grid, even when it turns vertical.
TEST_F(CenterPageTest, AHorizontalStartKeepsTheGestureInTheGrid) {
    Launch();
    Vector2 start = InGrid();
    Touch(TouchPhase::Began, start);
    Touch(TouchPhase::Moved, start + Vector2{60, 4});
    Move(start + Vector2{60, 4}, {0, 400});
    Touch(TouchPhase::Ended, start + Vector2{60, 404});
    EXPECT_FLOAT_EQ(List().ScrollOffset(), 0.0f) << "the banner stays";
    EXPECT_GT(Grid().ScrollOffset(), 200.0f);
}

TEST_F(CenterPageTest, ARefreshKeepsTheGridWhereItWas) {
    Launch();
    Grid().SetNormalizedPosition(0.5);
    Step();
    float offset = Grid().ScrollOffset();
    ASSERT_GT(offset, 0.0f);
    LoadRoot::inst()->RefreshScollList("animal_cat");
    Step(2);
    EXPECT_FLOAT_EQ(Grid().ScrollOffset(), offset);
}
