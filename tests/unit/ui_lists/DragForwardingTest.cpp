#include "ListsFixture.h"

#include "platform/ui/PointerEventData.h"
#include "platform/ui/lists/ItemList.h"
#include "platform/ui/lists/ListParams.h"
#include "platform/ui/lists/RecyclingListView.h"

#include <vector>

namespace {

class InnerList : public RecyclingListView<ListParams, ItemViewsHolder> {
  public:
    ItemList<int> data{this};

  protected:
    void UpdateViewsHolder(ItemViewsHolder& /*holder*/) override {}
};

struct RowHolder : ItemViewsHolder {
    InnerList* inner = nullptr;
    void CollectViews() override { inner = GetComponentAtPath<InnerList>(""); }
};

// A vertical list whose rows are lists themselves, each filled with ten cells when shown.
class OuterList : public RecyclingListView<ListParams, RowHolder> {
  public:
    ItemList<int> data{this};

  protected:
    void UpdateViewsHolder(RowHolder& holder) override {
        holder.inner->data.ResetItems(std::vector<int>(10, 0));
    }
};

class DragForwardingTest : public ListsFixture {
  protected:
    // A 1000 x 1000 vertical list of ten 400-unit rows; each row a list of 300-unit cells
    // along `innerOrientation`.
    OuterList* MakeNested(BaseParams::Orientation innerOrientation, bool forward) {
        OuterList* outer = MakeView<OuterList>("Outer", {1000.0f, 1000.0f});
        outer->parameters.defaultItemSize = 400.0f;
        outer->parameters.itemTemplate =
            ItemTemplate("Row", {1000.0f, 400.0f}, [innerOrientation, forward](GameObject& root) {
                auto* inner = AddView<InnerList>(root);
                inner->parameters.orientation = innerOrientation;
                inner->parameters.defaultItemSize = 300.0f;
                inner->parameters.forwardDragToParents = forward;
                inner->parameters.itemTemplate = ImageItem("Cell", {300.0f, 300.0f});
            });
        outer->Init();
        outer->data.ResetItems(std::vector<int>(10, 0));
        return outer;
    }

    static InnerList* RowAt(OuterList& outer, int row) {
        RowHolder* holder = outer.GetItemViewsHolderIfVisible(row);
        return holder ? holder->inner : nullptr;
    }
};

TEST_F(DragForwardingTest, AcrossDragOnAnInnerListMovesTheOuterList) {
    OuterList* outer = MakeNested(BaseParams::Orientation::Horizontal, true);
    Rect view = ScreenRectOf(*outer);
    InnerList* row1 = RowAt(*outer, 1);
    ASSERT_NE(row1, nullptr);
    ASSERT_GT(row1->VisibleItemsCount(), 0);

    // Up over row 1 (500 units below the top): the outer list scrolls, the row does not.
    Drag({view.center().x, view.yMax() - 500.0f}, {view.center().x, view.yMax() - 200.0f});
    EXPECT_NEAR(outer->ScrollOffset(), 300.0f, 20.0f);
    EXPECT_FLOAT_EQ(row1->ScrollOffset(), 0.0f);

    // Sideways over row 2: that row scrolls, the outer list stays.
    float outerOffset = outer->ScrollOffset();
    InnerList* row = RowAt(*outer, 2);
    ASSERT_NE(row, nullptr);
    float rowY = ScreenRectOf(*row).center().y;
    Drag({view.xMax() - 100.0f, rowY}, {view.xMax() - 400.0f, rowY});
    EXPECT_NEAR(row->ScrollOffset(), 300.0f, 20.0f);
    EXPECT_NEAR(outer->ScrollOffset(), outerOffset, 0.5f);
}

TEST_F(DragForwardingTest, WithoutForwardingAnAcrossDragStaysWithTheInnerList) {
    OuterList* outer = MakeNested(BaseParams::Orientation::Horizontal, false);
    Rect view = ScreenRectOf(*outer);
    Drag({view.center().x, view.yMax() - 500.0f}, {view.center().x, view.yMax() - 200.0f});
    EXPECT_FLOAT_EQ(outer->ScrollOffset(), 0.0f);
}

TEST_F(DragForwardingTest, AGestureHandedToTheParentAndBackMovesEachByItsOwnDeltas) {
    // Both vertical, as the catalogue grid inside its page: the inner view passes the first
    // moves to the outer one and then takes the gesture back.
    OuterList* outer = MakeNested(BaseParams::Orientation::Vertical, false);
    InnerList* inner = RowAt(*outer, 0);
    ASSERT_NE(inner, nullptr);
    Rect view = ScreenRectOf(*outer);

    PointerEventData e;
    e.position = {view.center().x, view.yMax() - 200.0f};
    e.pressPosition = e.position;
    inner->OnInitializePotentialDrag(e);
    inner->OnBeginDrag(e);
    auto move = [&](float dy) {
        e.delta = {0.0f, dy};
        e.position += e.delta;
    };
    for (int i = 0; i < 3; ++i) {
        move(20.0f);
        if (i == 0) {
            outer->OnBeginDrag(e);
        }
        outer->OnDrag(e);
    }
    outer->OnEndDrag(e);
    for (int i = 0; i < 3; ++i) {
        move(30.0f);
        inner->OnDrag(e);
    }
    inner->OnEndDrag(e);

    EXPECT_NEAR(outer->ScrollOffset(), 60.0f, 0.01f);
    EXPECT_NEAR(inner->ScrollOffset(), 90.0f, 0.01f);
}

} // namespace
