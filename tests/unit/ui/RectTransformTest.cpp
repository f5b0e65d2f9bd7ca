/*
 * Checks the arithmetic that turns anchors, pivot, anchored position and size delta into a rect,
 * and the setters that work backwards from a wanted edge, size or position. A table of cases runs
 * through one parameterised test, and separate tests cover resizing, reparenting and screen
 * points. Nothing here calls Step(), so rects must be right as soon as a setter returns. Parents
 * made at the origin have a centred pivot: one of 400 x 200 spans -200 to 200 and -100 to 100.
 */
#include "platform/ui/RectTransformUtility.h"
#include "support/CaseName.h"
#include "unit/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace {
struct LayoutCase {
    const char* name;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    // Offset of the pivot from the point at the pivot's own fraction between the anchors. In the
    // off-centre stretched case, pivot {0, 1} picks (0, 200) in the parent and {5, 0} moves it to
    // (5, 200).
    Vector2 anchoredPosition;
    // Added to the distance between the anchors: the full size for point anchors, a difference for
    // stretched ones, as in 400 - 40 = 360.
    Vector2 sizeDelta;
    // Expected rect in the parent's space (origin at the parent's lower-left corner).
    Rect inParent;
};

// The parent is 400 x 200.
const LayoutCase kCases[] = {
    {"centred point anchors",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {100, 50},
     {150, 75, 100, 50}},
    {"moved from the centre",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {30, -20},
     {100, 50},
     {180, 55, 100, 50}},
    {"pivot at the lower left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50}, {200, 100, 100, 50}},
    {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {80, 40}, {10, 150, 80, 40}},
    {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {80, 40}, {310, 10, 80, 40}},
    {"stretched, no delta", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 400, 200}},
    {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {20, 10, 360, 180}},
    {"stretched, off-centre pivot", {0, 0}, {1, 1}, {0, 1}, {5, 0}, {-40, -20}, {5, 20, 360, 180}},
    {"stretched horizontally at the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}, {0, 140, 400, 60}},
    {"left half", {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 200, 200}},
    {"right quarter with width", {0.75f, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {20, 0}, {280, 0, 120, 200}},
};

class RectTransformLayoutTest : public UiFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RectTransformLayoutTest, AnchorsPivotAndOffsetsGiveTheEngineRect) {
    const LayoutCase& c = GetParam();
    RectTransform* parent = MakeRect("Parent", nullptr, {1000, 500}, {400, 200});
    // Puts the parent's lower-left corner at (1000, 500), the base of the world values below; a
    // centred pivot would leave it at (800, 400).
    parent->setPivot({0, 0});
    RectTransform* rt = MakeRect("Child", parent);
    rt->setAnchors(c.anchorMin, c.anchorMax);
    rt->setPivot(c.pivot);
    rt->setAnchoredPosition(c.anchoredPosition);
    rt->setSizeDelta(c.sizeDelta);

    EXPECT_FLOAT_EQ(rt->rect().width, c.inParent.width);
    EXPECT_FLOAT_EQ(rt->rect().height, c.inParent.height);
    Rect world = rt->worldRect();
    EXPECT_FLOAT_EQ(world.x, 1000 + c.inParent.x);
    EXPECT_FLOAT_EQ(world.y, 500 + c.inParent.y);
    // The pivot is the local origin.
    EXPECT_FLOAT_EQ(rt->rect().x, -c.pivot.x * c.inParent.width);
    EXPECT_FLOAT_EQ(rt->rect().y, -c.pivot.y * c.inParent.height);
    // offsetMin/offsetMax are the corners relative to the anchors.
    Vector2 anchorLow{400 * c.anchorMin.x, 200 * c.anchorMin.y};
    Vector2 anchorHigh{400 * c.anchorMax.x, 200 * c.anchorMax.y};
    // For the case with insets, the corners (20, 10) and (380, 190) less the anchors (0, 0) and
    // (400, 200) give offsets of (20, 10) and (-20, -10).
    EXPECT_FLOAT_EQ(rt->offsetMin().x, c.inParent.xMin() - anchorLow.x);
    EXPECT_FLOAT_EQ(rt->offsetMin().y, c.inParent.yMin() - anchorLow.y);
    EXPECT_FLOAT_EQ(rt->offsetMax().x, c.inParent.xMax() - anchorHigh.x);
    EXPECT_FLOAT_EQ(rt->offsetMax().y, c.inParent.yMax() - anchorHigh.y);
}

INSTANTIATE_TEST_SUITE_P(Cases, RectTransformLayoutTest, ::testing::ValuesIn(kCases), CaseName());
} // namespace

using RectTransformTest = UiFixture;

TEST_F(RectTransformTest, ChildrenFollowWhenTheParentResizes) {
    RectTransform* parent = MakeRect("Parent", nullptr, {0, 0}, {400, 200});
    RectTransform* stretched = MakeRect("Stretched", parent);
    stretched->setAnchors({0, 0}, {1, 1});
    stretched->setSizeDelta({-20, -20});
    RectTransform* corner = MakeRect("Corner", stretched, {}, {10, 10});
    corner->setAnchors({1, 1}, {1, 1});
    corner->setPivot({1, 1});

    // The change must pass through two levels: the stretched child becomes 580 x 280 about the
    // origin, so its top-right corner, where the grandchild is pinned, moves to (290, 140).
    parent->setSizeDelta({600, 300});

    EXPECT_FLOAT_EQ(stretched->rect().width, 580);
    EXPECT_FLOAT_EQ(stretched->rect().height, 280);
    Rect c = corner->worldRect();
    EXPECT_FLOAT_EQ(c.xMax(), 290);
    EXPECT_FLOAT_EQ(c.yMax(), 140);
}

TEST_F(RectTransformTest, OffsetSettersMoveOneEdgeOnly) {
    RectTransform* parent = MakeRect("Parent", nullptr, {0, 0}, {400, 200});
    RectTransform* rt = MakeRect("Area", parent);
    rt->setAnchors({0, 0}, {1, 1});
    rt->setSizeDelta({0, 0});
    // Raises the bottom edge from -100 to -50. Keeping the top at 100 takes both a smaller size
    // delta and a shifted anchored position, because the pivot is in the middle.
    rt->setOffsetMin({0, 250 - 200});
    EXPECT_FLOAT_EQ(rt->worldRect().yMin(), -100 + 50);
    EXPECT_FLOAT_EQ(rt->worldRect().yMax(), 100);
    rt->setOffsetMax({-30, 0});
    EXPECT_FLOAT_EQ(rt->worldRect().xMax(), 170);
    EXPECT_FLOAT_EQ(rt->worldRect().xMin(), -200);
    EXPECT_FLOAT_EQ(rt->offsetMin().y, 50);
}

TEST_F(RectTransformTest, SizeHelpersKeepOrSetTheAnchors) {
    RectTransform* parent = MakeRect("Parent", nullptr, {0, 0}, {400, 200});
    RectTransform* rt = MakeRect("Bar", parent);
    rt->setAnchors({0, 0}, {1, 0});
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_FLOAT_EQ(rt->rect().width, 300);
    // The anchors still span the parent's 400 units, so a width of 300 is stored as 300 - 400.
    EXPECT_FLOAT_EQ(rt->sizeDelta().x, -100);

    // The inset is measured from the named parent edge, although the anchors were at the bottom:
    // the top lands at 100 - 20 = 80.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 20, 50);
    Rect r = rt->worldRect();
    EXPECT_FLOAT_EQ(r.yMax(), 100 - 20);
    EXPECT_FLOAT_EQ(r.height, 50);
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 10, 80);
    EXPECT_FLOAT_EQ(rt->worldRect().xMin(), -200 + 10);
    EXPECT_FLOAT_EQ(rt->worldRect().width, 80);
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform* parent = MakeRect("Parent", nullptr, {0, 0}, {400, 200});
    RectTransform* rt = MakeRect("Item", parent, {10, 10}, {50, 50});
    rt->setPosition({100, 40, 0});
    EXPECT_EQ(rt->anchoredPosition(), Vector2(100, 40));
    rt->Translate({5, 0, 0});
    EXPECT_EQ(rt->anchoredPosition(), Vector2(105, 40));
    // A later resize of the parent keeps it anchored at that offset.
    rt->setAnchors({0, 0}, {0, 0});
    parent->setSizeDelta({800, 200});
    EXPECT_FLOAT_EQ(rt->position().x, -400 + 105);
}

TEST_F(RectTransformTest, ReparentingKeepsTheLayoutOrTheWorldPosition) {
    RectTransform* a = MakeRect("A", nullptr, {0, 0}, {400, 200});
    RectTransform* b = MakeRect("B", nullptr, {1000, 0}, {200, 200});
    RectTransform* item = MakeRect("Item", a, {20, 30}, {50, 50});
    item->setAnchors({0, 0}, {0, 0});

    // Without keeping the world position, the offset (20, 30) is reused from B's left edge at 900,
    // giving x = 920. The move back keeps 920 and rewrites the offset from A's left edge at -200,
    // giving 1120.
    item->SetParent(b, false);
    EXPECT_EQ(item->anchoredPosition(), Vector2(20, 30));
    EXPECT_FLOAT_EQ(item->position().x, 1000 - 100 + 20);

    item->SetParent(a, true);
    EXPECT_FLOAT_EQ(item->position().x, 1000 - 100 + 20);
    EXPECT_FLOAT_EQ(item->anchoredPosition().x, 920 + 200);
}

TEST_F(RectTransformTest, ScreenPointsMapIntoRotatedAndScaledRects) {
    RectTransform* rt = MakeRect("Rotated", nullptr, {500, 500}, {200, 100});
    rt->setLocalEulerAngles({0, 0, 90});
    rt->setLocalScale({2, 2, 1});
    Vector2 local;
    // The point is 100 above the centre. Undoing the 90 degree turn makes that (100, 0), and
    // undoing the scale of 2 makes it (50, 0).
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, {500, 600}, local));
    EXPECT_NEAR(local.x, 50, 1e-3);
    EXPECT_NEAR(local.y, 0, 1e-3);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {500, 690}));
    // 110 to the right becomes 55 along the local y axis, past the half height of 50.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {610, 500}));
    // A zero scale flattens the rect to a line, so there is no inverse mapping and the call must
    // report failure.
    rt->setLocalScale({0, 2, 1});
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, {500, 600}, local));
}
