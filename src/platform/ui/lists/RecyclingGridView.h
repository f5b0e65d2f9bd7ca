// A recycling grid: cells of one size in rows of parameters.columns, scrolling vertically,
// with parameters TParams (GridParams or derived) and cell holders TCellHolder. A game
// adapter overrides UpdateCellViewsHolder (bind a shown cell) and, when it needs to,
// OnBeforeRecycleOrDisableCellViewsHolder (a cell leaves view) and CreateViewsHolder (by
// default: from parameters.cellTemplate). Only the rows in the viewport have cells.
#pragma once

#include "platform/ui/RectTransform.h"
#include "platform/ui/lists/GridParams.h"
#include "platform/ui/lists/RecyclingView.h"

#include <algorithm>
#include <memory>
#include <type_traits>

template <class TParams, class TCellHolder> class RecyclingGridView : public RecyclingView {
    static_assert(std::is_base_of_v<GridParams, TParams>, "grid parameters derive from GridParams");
    static_assert(std::is_base_of_v<ItemViewsHolder, TCellHolder>,
                  "cell holders derive from ItemViewsHolder");

  public:
    TParams parameters;

    TCellHolder* GetCellViewsHolderIfVisible(int cellIndex) const {
        return static_cast<TCellHolder*>(GetBaseHolderIfVisible(cellIndex));
    }
    TCellHolder* GetCellViewsHolder(int visibleIndex) const {
        return static_cast<TCellHolder*>(GetBaseHolderAt(visibleIndex));
    }
    int ColumnsCount() const { return std::max(1, parameters.columns); }
    // The cell size in use: parameters.cellSize, or the template's when that is zero.
    Vector2 CellSize() const {
        Vector2 size = parameters.cellSize;
        return size.x > 0.0f && size.y > 0.0f ? size : parameters.cellTemplate.size();
    }

  protected:
    virtual std::unique_ptr<TCellHolder> CreateViewsHolder(int cellIndex) {
        auto holder = std::make_unique<TCellHolder>();
        if (!holder->Init(parameters.cellTemplate, content(), cellIndex)) {
            return nullptr;
        }
        return holder;
    }
    virtual void UpdateCellViewsHolder(TCellHolder& holder) = 0;
    virtual void OnBeforeRecycleOrDisableCellViewsHolder(TCellHolder& /*holder*/) {}

    BaseParams& BaseParameters() override { return parameters; }
    bool ForcesVertical() const override { return true; }
    int ItemsPerLine() const override { return ColumnsCount(); }
    float DefaultLineSize() const override { return CellSize().y; }
    void PlaceOnLine(RectTransform& item, int indexInLine, float lineStart,
                     float /*lineSize*/) const override {
        Vector2 cell = CellSize();
        float step = cell.x + parameters.columnSpacing;
        item.setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        item.setPivot({0.0f, 1.0f});
        item.setSizeDelta(cell);
        item.setAnchoredPosition({RowStartX() + static_cast<float>(indexInLine) * step, -lineStart});
    }

  private:
    float RowStartX() const {
        const RectOffset& pad = parameters.padding;
        if (!parameters.centerCellsInRow) {
            return pad.left;
        }
        int columns = ColumnsCount();
        float row = static_cast<float>(columns) * CellSize().x +
                    static_cast<float>(columns - 1) * parameters.columnSpacing;
        RectTransform* view = viewRect();
        float room = (view ? view->rect().width : 0.0f) - pad.horizontal();
        return pad.left + std::max(0.0f, (room - row) * 0.5f);
    }

    std::unique_ptr<ItemViewsHolder> MakeHolder(int cellIndex) final { return CreateViewsHolder(cellIndex); }
    bool CanReuseHolder(ItemViewsHolder& /*holder*/, int /*cellIndex*/) final { return true; }
    void BindHolder(ItemViewsHolder& holder) final {
        UpdateCellViewsHolder(static_cast<TCellHolder&>(holder));
    }
    void ReleaseHolder(ItemViewsHolder& holder) final {
        OnBeforeRecycleOrDisableCellViewsHolder(static_cast<TCellHolder&>(holder));
    }
    float MeasureHolderOnTwinPass(ItemViewsHolder& /*holder*/) final { return CellSize().y; }
};
