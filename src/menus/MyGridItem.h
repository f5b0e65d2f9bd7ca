// The My works grid: one cell per saved record, newest first, each showing the record's
// own progress image and the day it was started. Cells keep their binding when recycled.
#pragma once

#include "menus/MineGridItemModel.h"
#include "menus/MineGridItemViewsHolder.h"
#include "platform/ui/lists/GridParams.h"
#include "platform/ui/lists/ItemList.h"
#include "platform/ui/lists/RecyclingGridView.h"

#include <string>
#include <vector>

namespace VEL::Grids {

class MyGridItem : public RecyclingGridView<GridParams, MineGridItemViewsHolder> {
  public:
    // A change of the cell count keeps the scroll velocity.
    ItemList<MineGridItemModel> Data{this, true};

    void InitGridAdpter();
    // Shows these cells; with any cell at all the grid scrolls to its top.
    void OnDataRetrieved(const std::vector<MineGridItemModel>& newItems, int _count);

    // "Started 27 Apr 2021" for a record stamped "yyyyMMddHHmmssffff"; "" for other names.
    static std::string StartedCaption(const std::string& record, bool chinese);

    const char* TypeName() const override { return "MyGridItem"; }

  protected:
    void UpdateCellViewsHolder(MineGridItemViewsHolder& holder) override;
};

} // namespace VEL::Grids
