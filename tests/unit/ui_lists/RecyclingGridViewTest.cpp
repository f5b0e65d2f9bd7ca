#include "ListsFixture.h"

#include "platform/ui/lists/ItemList.h"
#include "platform/ui/lists/RecyclingGridView.h"

#include <vector>

namespace {

struct CellHolder : ItemViewsHolder {};

class NumberGrid : public RecyclingGridView<GridParams, CellHolder> {
  public:
    ItemList<int> data{this, true};
    std::vector<int> bound;
    int released = 0;

  protected:
    void UpdateCellViewsHolder(CellHolder& holder) override { bound.push_back(holder.itemIndex()); }
    void OnBeforeRecycleOrDisableCellViewsHolder(CellHolder& /*holder*/) override { ++released; }
};

class RecyclingGridViewTest : public ListsFixture {
  protected:
    // A 1000 x 1000 grid of 300 x 400 cells, 20 units between rows and 50 between columns.
    NumberGrid* MakeGrid(int columns, int count) {
        NumberGrid* grid = MakeView<NumberGrid>("Grid", {1000.0f, 1000.0f});
        grid->parameters.cellTemplate = ImageItem("Cell", {300.0f, 400.0f});
        grid->parameters.columns = columns;
        grid->parameters.spacing = 20.0f;
        grid->parameters.columnSpacing = 50.0f;
        grid->parameters.padding.top = 10.0f;
        grid->Init();
        std::vector<int> items;
        for (int i = 0; i < count; ++i) {
            items.push_back(i);
        }
        grid->data.ResetItems(items);
        return grid;
    }
};

TEST_F(RecyclingGridViewTest, CellsFillRowsOfTheColumnsAndOnlyShownRowsHaveCells) {
    struct Case {
        int columns;
        float firstCellLeft; // from the viewport's left: the rows are centred
    };
    for (const Case& c : {Case{2, 175.0f}, Case{3, 0.0f}}) {
        SCOPED_TRACE(c.columns);
        NumberGrid* grid = MakeGrid(c.columns, 30);
        int rows = (30 + c.columns - 1) / c.columns;
        EXPECT_FLOAT_EQ(grid->ContentVirtualSize(), 10.0f + rows * 400.0f + (rows - 1) * 20.0f);
        // Rows 0..2 reach into the 1000-unit viewport (row 2 starts at 850).
        EXPECT_EQ(grid->VisibleItemsCount(), 3 * c.columns);

        Rect view = ScreenRectOf(*grid);
        CellHolder* last = grid->GetCellViewsHolderIfVisible(c.columns + c.columns - 1);
        ASSERT_NE(last, nullptr);
        Rect cell = last->root()->worldRect();
        EXPECT_NEAR(cell.xMin() - view.xMin(), c.firstCellLeft + (c.columns - 1) * 350.0f, 0.01f);
        EXPECT_NEAR(view.yMax() - cell.yMax(), 10.0f + 420.0f, 0.01f);
        EXPECT_NEAR(cell.width, 300.0f, 0.01f);

        // At the bottom only the last rows have cells; the partly filled last row has its cells.
        grid->SetNormalizedPosition(0.0);
        EXPECT_EQ(grid->GetCellViewsHolderIfVisible(0), nullptr);
        EXPECT_NE(grid->GetCellViewsHolderIfVisible(29), nullptr);
        EXPECT_LE(grid->CreatedHoldersCount(), 4 * c.columns);
        Object::DestroyImmediate(grid->gameObject());
    }
}

TEST_F(RecyclingGridViewTest, RefreshKeepsThePositionAndAGrowingGridKeepsItsCells) {
    NumberGrid* grid = MakeGrid(2, 7);
    EXPECT_EQ(grid->VisibleItemsCount(), 6);

    grid->bound.clear();
    grid->data.InsertItemsAtEnd({7, 8});
    // At the top the new cells are out of view: nothing is bound, the shown cells stay.
    EXPECT_EQ(grid->bound, std::vector<int>({}));
    grid->SetNormalizedPosition(0.0);
    float offset = grid->ScrollOffset();
    EXPECT_NE(grid->GetCellViewsHolderIfVisible(8), nullptr);

    grid->bound.clear();
    grid->data.NotifyListChangedExternally();
    EXPECT_FLOAT_EQ(grid->ScrollOffset(), offset);
    EXPECT_EQ(static_cast<int>(grid->bound.size()), grid->VisibleItemsCount());
    EXPECT_GT(grid->released, 0);
}

} // namespace
