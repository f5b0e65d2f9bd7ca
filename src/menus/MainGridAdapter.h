// The catalogue grid inside the home page's outer list. Cells bind their catalogue entry
// and queue its thumbnail when they come into view, and are cleared when they leave it.
//
// It also drives the outer list, so the title banner collapses before the grid scrolls: a
// vertical drag is handed to the outer list while the banner is (partly) expanded and the
// finger moves up, while the grid shows its end and the finger moves up, and while the
// grid shows its top and the finger moves down. The direction of the first movement
// decides the whole gesture: a mostly horizontal start stays with the grid.
#pragma once

#include "menus/MainGridItemModel.h"
#include "menus/MainGridItemViewsHolder.h"
#include "platform/core/Ref.h"
#include "platform/ui/lists/GridParams.h"
#include "platform/ui/lists/ItemList.h"
#include "platform/ui/lists/RecyclingGridView.h"

#include <vector>

namespace VEL::Lists {
class CenterPageListAdapter;
}

namespace VEL::Grids {

class MainGridAdapter : public RecyclingGridView<GridParams, MainGridItemViewsHolder> {
  public:
    // Within this distance of an end of its viewport the grid counts as being at that end.
    static constexpr float kEndSlack = 3.0f;

    // A change of the cell count keeps the scroll velocity.
    ItemList<MainGridItemModel> Data{this, true};
    Ref<VEL::Lists::CenterPageListAdapter> _centerAdapter;
    bool gridBeginDrag = false;
    bool chooseHV = false;
    bool dragVertical = false;
    bool parentDraging = false;

    void InitGridAdpter();
    // Shows these cells; the first build scrolls to the top, a refresh keeps the position.
    void OnDataRetrieved(const std::vector<MainGridItemModel>& newItems, bool isRefresh);

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    const char* TypeName() const override { return "MainGridAdapter"; }

  protected:
    void UpdateCellViewsHolder(MainGridItemViewsHolder& holder) override;
    void OnBeforeRecycleOrDisableCellViewsHolder(MainGridItemViewsHolder& holder) override;

  private:
    bool DrivesParent() const { return _centerAdapter && parameters.forwardDragToParents; }
    void ForwardToParent(PointerEventData& eventData);
    void StopDrivingParent(PointerEventData& eventData);
};

} // namespace VEL::Grids
