// The home page's outer list: two rows, the title banner and the row holding the catalogue
// grid, sized so that the list scrolls by exactly freezeMoveHeight. That is the collapsing
// header: dragging up first moves the banner up by that distance, and the grid, which
// drives this list through the *Parent entry points, scrolls only after. Once the banner
// has collapsed (the list at its end), only drags that come from the grid move the list.
#pragma once

#include "menus/CenterPageBaseParams.h"
#include "menus/CenterPageListItemModel.h"
#include "menus/CenterPageListItemViewsHolder.h"
#include "platform/ui/lists/ItemList.h"
#include "platform/ui/lists/RecyclingListView.h"

#include <functional>
#include <vector>

namespace VEL::Lists {

class CenterPageListAdapter : public RecyclingListView<CenterPageBaseParams, CenterPageListItemViewsHolder> {
  public:
    // A change of the row count keeps the scroll velocity.
    ItemList<CenterPageListItemModel> Data{this, true};
    std::function<void()> onLastRowCreated;
    std::function<void()> onRowHeightSet;
    // Set in the scene: how far the banner collapses.
    float freezeMoveHeight = 0.0f;
    // The list has reached its end: the banner is collapsed.
    bool nowFreeze = false;
    // The current drag comes from the grid.
    bool mustDrag = false;
    // The normalized position of the last frame: 1 at the top, 0 at the end.
    double NowNormalPosition = 1.0;

    void InitAdapter(std::function<void()> lastRowCreated, std::function<void()> rowHeightSet);
    // Sizes the grid row to fill the list below the collapsed banner, writes its height to
    // rowHeight and shows the rows, keeping the scroll position.
    void onDataRetrieved(std::vector<CenterPageListItemModel> models, float& rowHeight);

    void OnBeginDragParent(PointerEventData& eventData);
    void OnDragParent(PointerEventData& eventData);
    void OnEndDragParent(PointerEventData& eventData);

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    void Update() override;

    // The title row's holder while the list shows it, else null. Looked up each time: the
    // list owns its holders and may recycle or destroy them whenever its rows change.
    CenterPageListItemViewsHolder* BannerFrameView() const;

    const char* TypeName() const override { return "CenterPageListAdapter"; }

  protected:
    std::unique_ptr<CenterPageListItemViewsHolder> CreateViewsHolder(int itemIndex) override;
    void UpdateViewsHolder(CenterPageListItemViewsHolder& holder) override;
    bool IsRecyclable(CenterPageListItemViewsHolder& holder, int itemIndex) override;
    float UpdateItemSizeOnTwinPass(CenterPageListItemViewsHolder& holder) override;

  private:
    bool TakesDrag() const { return mustDrag || !nowFreeze; }
};

} // namespace VEL::Lists
