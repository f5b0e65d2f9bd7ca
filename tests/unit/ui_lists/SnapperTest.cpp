#include "ListsFixture.h"

#include "platform/ui/lists/ItemList.h"
#include "platform/ui/lists/ListParams.h"
#include "platform/ui/lists/RecyclingListView.h"
#include "platform/ui/lists/Snapper.h"
#include "support/TestSupport.h"

#include <vector>

namespace {

class PagedList : public RecyclingListView<ListParams, ItemViewsHolder> {
  public:
    ItemList<int> data{this};

  protected:
    void UpdateViewsHolder(ItemViewsHolder& /*holder*/) override {}
};

class SnapperTest : public ListsFixture {
  protected:
    // A horizontal 1000-unit list of `count` items of itemSize (0: pages as wide as the
    // viewport) with a snapper whose events are recorded.
    PagedList* MakeList(int count, float itemSize) {
        list = MakeView<PagedList>("Pages", {1000.0f, 600.0f});
        list->parameters.orientation = BaseParams::Orientation::Horizontal;
        list->parameters.defaultItemSize = itemSize;
        list->parameters.itemTemplate = ImageItem("Page", {1000.0f, 600.0f});
        list->Init();
        list->data.ResetItems(std::vector<int>(static_cast<size_t>(count), 0));
        snapper = list->gameObject()->AddComponent<Snapper>();
        snapper->onSnappingEndedOrCancelled.Add(
            Delegate<int>(&events, [this](int i) { events.push_back(i); }));
        return list;
    }

    // Drags horizontally by dx from x (screen pixels) through the list's middle, lets go and
    // gives the snap a second.
    void DragAndSettle(float x, float dx) {
        float y = ScreenRectOf(*list).center().y;
        Drag({x, y}, {x + dx, y});
        Step(60);
    }

    PagedList* list = nullptr;
    Snapper* snapper = nullptr;
    std::vector<int> events;
};

TEST_F(SnapperTest, ReleasedPagesSnapToTheNearerPage) {
    struct Case {
        int startPage;
        float fromX;
        float dx;
        int page;
    };
    const Case cases[] = {
        {0, 900.0f, -400.0f, 0}, // 40 % of a page towards page 1: back to page 0
        {0, 900.0f, -600.0f, 1}, // 60 %: on to page 1
        {2, 100.0f, 700.0f, 1},  // 70 % back from page 2
        {2, 100.0f, 300.0f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from page " << c.startPage << " by " << c.dx);
        MakeList(5, 0.0f);
        list->ScrollTo(c.startPage);
        DragAndSettle(c.fromX, c.dx);
        EXPECT_EQ(events, std::vector<int>({c.page}));
        EXPECT_NEAR(list->ScrollOffset(), c.page * 1000.0f, 0.01f);
        EXPECT_FALSE(snapper->IsSnapping());
        events.clear();
        Object::DestroyImmediate(list->gameObject());
    }
}

// A flick of a fifth of a page carries the pages on to the next one, where the list's
// inertia would have taken them, and they are at rest there within 0.4 s of the release,
// as lists settle on phones.
TEST_F(SnapperTest, AFlingSettlesOnTheNextPageWithinAFewTenthsOfASecond) {
    MakeList(5, 0.0f);
    float y = ScreenRectOf(*list).center().y;
    Drag({800.0f, y}, {600.0f, y}, 4, 0);
    int frames = 0;
    while (events.empty() && frames < 120) {
        Step();
        ++frames;
    }
    EXPECT_EQ(events, std::vector<int>({1}));
    EXPECT_LE(frames, 24) << "settled after " << frames << " frames";
    EXPECT_NEAR(list->ScrollOffset(), 1000.0f, 0.01f);
}

TEST_F(SnapperTest, AnEndItemThatCannotBeCentredCancelsAndTheListenerPicksTheNearerEnd) {
    // A tag bar: six tags of half the viewport, centred when snapped. The first and last
    // can never be centred, so snaps towards them are cancelled (-1) and the listener goes
    // to the end the bar is nearer to, as the palette does.
    MakeList(6, 500.0f);
    std::vector<int> pages;
    snapper->onSnappingEndedOrCancelled.Add(Delegate<int>(&pages, [this, &pages](int i) {
        pages.push_back(i >= 0 ? i : (list->GetNormalizedPosition() < 0.5 ? 0 : 5));
    }));

    DragAndSettle(300.0f, 300.0f); // pulled past the start
    DragAndSettle(900.0f, -600.0f);
    list->ScrollTo(5);
    DragAndSettle(800.0f, -300.0f); // pulled past the end
    EXPECT_EQ(events, std::vector<int>({-1, 2, -1}));
    EXPECT_EQ(pages, std::vector<int>({0, 2, 5}));
    EXPECT_NEAR(list->ScrollOffset(), list->MaxScrollOffset(), 0.5f);

    // Let go exactly at an end, the two end tags are equally near the middle: the outer
    // one is taken, so the bar still reaches its end page.
    list->ScrollTo(5);
    for (float x : {800.0f, 300.0f}) {
        float y = ScreenRectOf(*list).center().y;
        Touch(TouchPhase::Began, {x, y});
        Touch(TouchPhase::Moved, {x + (x > 500.0f ? 100.0f : -100.0f), y});
        Touch(TouchPhase::Moved, {x, y});
        Step(40);
        Touch(TouchPhase::Ended, {x, y});
        Step(60);
        if (x > 500.0f) {
            list->ScrollTo(0);
        }
    }
    EXPECT_EQ(pages, std::vector<int>({0, 2, 5, 5, 0}));
}

TEST_F(SnapperTest, ScrollToGlidesAndReportsTheIndexOrMinusOneForNone) {
    MakeList(6, 500.0f);
    snapper->ScrollTo(3, 0.3f);
    Step(5);
    EXPECT_TRUE(events.empty());
    EXPECT_GT(list->ScrollOffset(), 0.0f);
    Step(20);
    EXPECT_EQ(events, std::vector<int>({3}));
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 3 * 500.0f + 250.0f - 500.0f);

    ScopedLogCapture log;
    snapper->ScrollTo(9, 0.3f);
    EXPECT_EQ(events, std::vector<int>({3, -1}));
    EXPECT_TRUE(log.Contains(LogType::Warning, "no item 9"));

    // Nothing to snap to after a drag of an empty list.
    list->data.ResetItems({});
    DragAndSettle(900.0f, -300.0f);
    EXPECT_EQ(events, std::vector<int>({3, -1, -1}));
}

TEST_F(SnapperTest, SwitchedOffItNeitherSnapsNorReports) {
    MakeList(5, 0.0f);
    snapper->setEnabled(false);
    DragAndSettle(900.0f, -400.0f);
    EXPECT_TRUE(events.empty());
    EXPECT_NEAR(list->ScrollOffset(), 400.0f, 30.0f);

    // Switched off during a glide: the glide stops where it is, without an event.
    snapper->setEnabled(true);
    float y = ScreenRectOf(*list).center().y;
    Drag({900.0f, y}, {700.0f, y});
    for (int frame = 0; frame < 120 && !list->IsSmoothScrolling(); ++frame) {
        Step();
    }
    ASSERT_TRUE(list->IsSmoothScrolling());
    Step(3);
    snapper->setEnabled(false);
    float stopped = list->ScrollOffset();
    Step(60);
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(list->ScrollOffset(), stopped);
    EXPECT_GT(stopped, 600.0f);
    EXPECT_LT(stopped, 1000.0f);
}

} // namespace
