/*
 * Checks a scrolling list that has views only for the items in its viewport, and how it reacts
 * when its data or position changes. NumberList notes each bind and release, MakeList starts one
 * with 200-unit items in a 1000-unit viewport, and the tests compare those notes and the shown
 * items with index ranges. The bind record only grows until a test clears it, so it is emptied
 * before a step whose binds are to be seen alone. Data edits take effect at once: the checks after
 * them run without stepping a frame.
 */
#include "ListsFixture.h"

#include "platform/ui/lists/ItemList.h"
#include "platform/ui/lists/ListParams.h"
#include "platform/ui/lists/RecyclingListView.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <vector>

namespace {

struct LabelHolder : ItemViewsHolder {
    Image* label = nullptr;
    void CollectViews() override { label = GetComponentAtPath<Image>("Label"); }
};

// Records what the view asks of its adapter.
class NumberList : public RecyclingListView<ListParams, LabelHolder> {
  public:
    ItemList<int> data{this};
    std::vector<int> bound;
    int released = 0;
    // Lengths the items report on the twin pass, by item; empty: no twin pass.
    std::vector<float> reportedSizes;

  protected:
    void UpdateViewsHolder(LabelHolder& holder) override {
        // Noted before the assertion, which on failure leaves only this method, so a bind without
        // a label is still counted.
        bound.push_back(holder.itemIndex());
        ASSERT_NE(holder.label, nullptr);
        // The last digit picks the grey, which keeps it between 0.0 and 0.9: the value 33 gives
        // 0.3.
        float shade = static_cast<float>(data[holder.itemIndex()] % 10) / 10.0f;
        holder.label->setColor(Color(shade, shade, shade, 1.0f));
        // The new length is set on the root before the twin pass is asked for, as that pass takes
        // its lengths from the roots. The vector needs an entry for each item that can be bound,
        // since it is indexed by item without a check.
        if (!reportedSizes.empty()) {
            holder.root()->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                                     reportedSizes[static_cast<size_t>(holder.itemIndex())]);
            ScheduleComputeVisibilityTwinPass();
        }
    }
    void OnBeforeRecycleOrDisableViewsHolder(LabelHolder& /*holder*/) override { ++released; }
};

// Half open: Range(3, 5) is {3, 4}, and the result is empty when `to` is not above `from`.
std::vector<int> Range(int from, int to) {
    std::vector<int> out;
    for (int i = from; i < to; ++i) {
        out.push_back(i);
    }
    return out;
}

// GetItemViewsHolder takes a position among the shown views, not an item index, so scrolled down
// by 400 units position 0 holds item 2.
std::vector<int> ShownItems(const NumberList& list) {
    std::vector<int> out;
    for (int i = 0; i < list.VisibleItemsCount(); ++i) {
        out.push_back(list.GetItemViewsHolder(i)->itemIndex());
    }
    return out;
}

class RecyclingListViewTest : public ListsFixture {
  protected:
    // A 1000 x 1000 list of 200-unit items, `count` of them, started.
    NumberList* MakeList(BaseParams::Orientation orientation, int count, float spacing = 0.0f) {
        NumberList* list = MakeView<NumberList>("List", {1000.0f, 1000.0f});
        // The parameters are set before Init; a test that changes one afterwards calls Init again.
        list->parameters.orientation = orientation;
        list->parameters.defaultItemSize = 200.0f;
        list->parameters.spacing = spacing;
        list->parameters.itemTemplate = ImageItem("Item", {200.0f, 200.0f});
        list->Init();
        list->data.ResetItems(Range(0, count));
        return list;
    }
};

TEST_F(RecyclingListViewTest, OnlyItemsInTheViewportHaveViewsAndScrollingRecyclesThem) {
    NumberList* list = MakeList(BaseParams::Orientation::Vertical, 100);
    EXPECT_EQ(ShownItems(*list), Range(0, 5));
    EXPECT_EQ(list->bound, Range(0, 5));
    // 100 items of 200 units without spacing.
    EXPECT_FLOAT_EQ(list->ContentVirtualSize(), 20000.0f);

    // Half an item down: six items reach into the viewport.
    list->SetNormalizedPosition(1.0 - 100.0 / 19000.0);
    // The content can scroll by 20000 - 1000 = 19000 units, so the position above is an offset of
    // 100. The viewport then covers 100 to 1100, from the middle of item 0 to the middle of item
    // 5.
    EXPECT_EQ(ShownItems(*list), Range(0, 6));

    int maxCreated = 0;
    // A step of 0.01 moves the list by 190 units, less than one item, so no item is jumped over on
    // the way down.
    for (double p = 1.0; p >= 0.0; p -= 0.01) {
        list->SetNormalizedPosition(p);
        Step();
        maxCreated = std::max(maxCreated, list->CreatedHoldersCount());
        int first = static_cast<int>(list->ScrollOffset() / 200.0f);
        ASSERT_EQ(list->GetItemViewsHolder(0)->itemIndex(), first);
        // Five items fill the viewport exactly; off the 200-unit grid it cuts through a sixth.
        ASSERT_LE(list->VisibleItemsCount(), 6);
    }
    // Repeated subtraction of 0.01 is inexact and may stop just short of the end, so the end is
    // set outright.
    list->SetNormalizedPosition(0.0);
    EXPECT_EQ(ShownItems(*list), Range(95, 100));
    // The six views that can be shown at once and one to spare serve all 100 items, which holds
    // only if views are reused.
    EXPECT_LE(maxCreated, 7);
    EXPECT_GT(list->released, 90);

    // Each shown view sits where its item is: item 97's top 400 units below the viewport's.
    LabelHolder* holder = list->GetItemViewsHolderIfVisible(97);
    ASSERT_NE(holder, nullptr);
    Rect viewport = ScreenRectOf(*list);
    EXPECT_NEAR(holder->root()->worldRect().yMax(), viewport.yMax() - 400.0f, 0.01f);
    // The template is 200 units wide; the list stretches its items across the viewport.
    EXPECT_NEAR(holder->root()->worldRect().width, 1000.0f, 0.01f);
    // Item 94 ends at 95 * 200 = 19000, exactly where the viewport starts; touching the edge does
    // not count as shown.
    EXPECT_EQ(list->GetItemViewsHolderIfVisible(94), nullptr);
}

TEST_F(RecyclingListViewTest, NormalizedPositionFollowsTheEngineConvention) {
    struct Case {
        BaseParams::Orientation orientation;
        double atStart;
        double atEnd;
    };
    const Case cases[] = {{BaseParams::Orientation::Horizontal, 0.0, 1.0},
                          {BaseParams::Orientation::Vertical, 1.0, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation == BaseParams::Orientation::Horizontal ? "horizontal" : "vertical");
        NumberList* list = MakeList(c.orientation, 10);
        std::vector<double> reported;
        list->onScrollPositionChanged.Add(
            Delegate<double>(&reported, [&](double p) { reported.push_back(p); }));
        EXPECT_DOUBLE_EQ(list->GetNormalizedPosition(), c.atStart);

        list->ScrollTo(9);
        EXPECT_DOUBLE_EQ(list->GetNormalizedPosition(), c.atEnd);
        // Item 9 starts at 1800, but ten items leave only 2000 - 1000 = 1000 units to scroll, so
        // the list stops there.
        EXPECT_FLOAT_EQ(list->ScrollOffset(), 1000.0f);
        ASSERT_FALSE(reported.empty());
        EXPECT_DOUBLE_EQ(reported.back(), c.atEnd);

        // A quarter of the way from the start.
        list->SetNormalizedPosition(c.atStart + (c.atEnd - c.atStart) * 0.25);
        // The position is 0.25 for the horizontal list and 0.75 for the vertical one; both are a
        // quarter of the 1000 units.
        EXPECT_FLOAT_EQ(list->ScrollOffset(), 250.0f);
        EXPECT_DOUBLE_EQ(reported.back(), list->GetNormalizedPosition());

        // Too few items to scroll: the list rests at its start.
        list->data.ResetItems(Range(0, 3));
        EXPECT_DOUBLE_EQ(list->GetNormalizedPosition(), c.atStart);
        EXPECT_FLOAT_EQ(list->ScrollOffset(), 0.0f);
        // Destroyed while `reported`, which the listener refers to, is still alive, and so that
        // the next case starts without this list.
        Object::DestroyImmediate(list->gameObject());
    }
}

TEST_F(RecyclingListViewTest, ScrollToPutsTheItemAtTheViewportStartWithinTheEnds) {
    NumberList* list = MakeList(BaseParams::Orientation::Horizontal, 20, 10.0f);
    list->parameters.padding.left = 30.0f;
    // Started a second time so that the padding set after MakeList counts.
    list->Init();

    list->ScrollTo(6);
    // An item and its spacing take 210 units, after 30 of padding: item 6 starts at 1290.
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 30.0f + 6 * 210.0f);
    LabelHolder* holder = list->GetItemViewsHolderIfVisible(6);
    ASSERT_NE(holder, nullptr);
    EXPECT_NEAR(holder->root()->worldRect().xMin(), ScreenRectOf(*list).xMin(), 0.01f);

    // Centred: the item's middle at the viewport's middle.
    list->ScrollTo(6, 0.5f, 0.5f);
    // The offset becomes 1290 + 100 - 500 = 890. Item 6 stays in view during this move, so its
    // holder from above can still be used.
    EXPECT_NEAR(holder->root()->worldRect().center().x, ScreenRectOf(*list).center().x, 0.01f);

    // The last items cannot reach the start: the list stops at its end.
    list->ScrollTo(18);
    // From item 18 on there are only 200 + 10 + 200 = 410 units of items, too few to fill the
    // viewport.
    EXPECT_FLOAT_EQ(list->ScrollOffset(), list->MaxScrollOffset());
    EXPECT_DOUBLE_EQ(list->GetNormalizedPosition(), 1.0);

    ScopedLogCapture log;
    list->ScrollTo(-3);
    // An index below the range is taken as item 0, whose start lies after the padding, at 30 and
    // not at 0.
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 30.0f);
    EXPECT_TRUE(log.Contains(LogType::Warning, "item -3"));
}

TEST_F(RecyclingListViewTest, InsertAtEndBindsOnlyNewItemsAndNotifyRebindsAll) {
    NumberList* list = MakeList(BaseParams::Orientation::Vertical, 3);
    EXPECT_EQ(list->bound, Range(0, 3));

    list->bound.clear();
    list->data.InsertItemsAtEnd({3, 4, 5, 6});
    EXPECT_EQ(list->GetItemsCount(), 7);
    // Items 3 and 4 fill the room left in the viewport; 5 and 6 lie below it and stay unbound, and
    // 0 to 2 keep their views.
    EXPECT_EQ(list->bound, Range(3, 5));
    EXPECT_EQ(ShownItems(*list), Range(0, 5));

    // Scrolled to the end, more items at the end leave the shown ones where they are.
    list->ScrollTo(6);
    float offset = list->ScrollOffset();
    list->data.InsertItemsAtEnd({7, 8});
    // Seven items put the end at 400. Two more move it to 800, and the list must not follow.
    EXPECT_FLOAT_EQ(list->ScrollOffset(), offset);

    // Edited in place and announced: every shown item is bound again.
    list->bound.clear();
    // A write through List() goes past the view, which learns of it only from the notification.
    // Item 3 is among the shown items 2 to 6.
    list->data.List()[3] = 33;
    list->data.NotifyListChangedExternally();
    EXPECT_EQ(list->bound, ShownItems(*list));
    EXPECT_FLOAT_EQ(list->ScrollOffset(), offset);

    // Cleared and refilled with as many items: the new models are bound, not the old views kept.
    list->bound.clear();
    list->data.Clear();
    list->data.InsertItemsAtEnd(Range(100, 109));
    // The count is nine before and after, so an equal count must not be taken for unchanged data.
    // The offset of 400 also outlives the moment when the list was empty.
    EXPECT_EQ(list->bound, ShownItems(*list));
    EXPECT_FLOAT_EQ(list->ScrollOffset(), offset);

    // Fewer items than fit before the shown ones: the list comes back within its content.
    list->data.ResetItems(Range(0, 2));
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 0.0f);
    EXPECT_EQ(ShownItems(*list), Range(0, 2));
}

TEST_F(RecyclingListViewTest, LengthsReportedOnTheTwinPassLayTheItemsOut) {
    NumberList* list = MakeView<NumberList>("List", {1000.0f, 1000.0f});
    list->parameters.itemTemplate = ImageItem("Row", {1000.0f, 100.0f});
    // Set before the items, because binding them reads it.
    list->reportedSizes = {300.0f, 1200.0f};
    list->Init();
    list->data.ResetItems({0, 1});

    // The lengths add up to 300 + 1200 with no frame stepped, so the twin pass is done when
    // ResetItems returns.
    EXPECT_FLOAT_EQ(list->ContentVirtualSize(), 1500.0f);
    EXPECT_FLOAT_EQ(list->GetItemOffset(1), 300.0f);
    EXPECT_FLOAT_EQ(list->GetItemViewsHolderIfVisible(1)->root()->rect().height, 1200.0f);
    list->SetNormalizedPosition(0.0);
    // 1500 units of content less the viewport's 1000.
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 500.0f);
}

TEST_F(RecyclingListViewTest, DraggingScrollsTheContentAndBindsItemsComingIntoView) {
    NumberList* list = MakeList(BaseParams::Orientation::Vertical, 30);
    Rect view = ScreenRectOf(*list);
    Drag(view.center(), view.center() + Vector2{0.0f, 450.0f});
    // Dragging upwards moves the content up and so raises the offset.
    EXPECT_NEAR(list->ScrollOffset(), 450.0f, 25.0f);
    EXPECT_EQ(ShownItems(*list).front(), static_cast<int>(list->ScrollOffset() / 200.0f));
    // At about 450 the viewport reaches to 1450, past the start of item 6 at 1200, which was out
    // of view before the drag.
    EXPECT_TRUE(std::find(list->bound.begin(), list->bound.end(), 6) != list->bound.end());

    // Pulled past the top, the list springs back to its start.
    Drag(view.center(), view.center() - Vector2{0.0f, 900.0f});
    Step(60);
    // The drag down is 900 units with only about 450 to scroll back, so it overshoots the start;
    // the stepped frames give the list time to return.
    EXPECT_NEAR(list->ScrollOffset(), 0.0f, 0.5f);
    EXPECT_EQ(ShownItems(*list), Range(0, 5));
}

TEST_F(RecyclingListViewTest, BrokenSetupsLogAndShowNothing) {
    ScopedLogCapture log;
    NumberList* list = MakeView<NumberList>("NoTemplate", {1000.0f, 1000.0f});
    list->Init();
    // There are items to show, so the empty view comes from the missing template.
    list->data.ResetItems(Range(0, 5));
    EXPECT_EQ(list->VisibleItemsCount(), 0);
    EXPECT_TRUE(log.Contains(LogType::Error, "has no builder"));

    NumberList* loose = MakeView<NumberList>("NoContent", {1000.0f, 1000.0f});
    // The content is hung under the canvas and not under the list's viewport, which makes Init
    // give up.
    loose->setContent(MakeRect("Elsewhere", canvas->transform(), {10.0f, 10.0f}));
    loose->Init();
    EXPECT_FALSE(loose->IsInitialized());
    EXPECT_TRUE(log.Contains(LogType::Error, "direct child of the viewport"));
}

} // namespace
