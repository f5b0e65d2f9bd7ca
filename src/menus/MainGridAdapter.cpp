/*
 * Binds catalogue cells and splits drags between the grid and the outer list. OnBeginDrag arms the
 * gesture, the first OnDrag fixes its direction, and vertical moves then go to whichever view
 * should scroll; OnEndDrag closes what is still open. gridBeginDrag means the outer list still
 * needs a begin call, parentDraging that it has had one and awaits its end.
 */
#include "menus/MainGridAdapter.h"

#include "data/LoadRoot.h"
#include "data/levelXML.h"
#include "menus/CenterPageController.h"
#include "menus/CenterPageListAdapter.h"
#include "menus/MenuCatalogue.h"
#include "platform/core/Debug.h"
#include "platform/ui/PointerEventData.h"

#include <cmath>

namespace VEL::Grids {

void MainGridAdapter::InitGridAdpter() {
    Data.Clear();
    Init();
}

void MainGridAdapter::OnDataRetrieved(const std::vector<MainGridItemModel>& newItems, bool isRefresh) {
    Data.Clear();
    Data.InsertItemsAtEnd(newItems);
    if (!isRefresh) {
        SetNormalizedPosition(1.0);
    }
}

void MainGridAdapter::UpdateCellViewsHolder(MainGridItemViewsHolder& holder) {
    const MainGridItemModel& model = Data[holder.itemIndex()];
    std::shared_ptr<levelXML> entry = MenuCatalogue::EntryAt(model.idx);
    if (!entry || !holder.listItem) {
        Debug::LogError("MainGridAdapter: no catalogue entry " + std::to_string(model.idx) + " for a cell");
        return;
    }
    SvgItem& item = *holder.listItem;
    // Binding comes first, because the loader is then handed the cell's own xml.
    item.InitListOne(entry, "", true);
    if (LoadRoot* loader = LoadRoot::inst()) {
        loader->ItemOneLoad(*item.xml, item);
    }
    // Refreshed with each binding; while _centerAdapter is null, DrivesParent is false and the
    // grid keeps its drags.
    if (CenterPageController* page = CenterPageController::Instance()) {
        _centerAdapter = page->GetMainAdapter();
    }
}

void MainGridAdapter::OnBeforeRecycleOrDisableCellViewsHolder(MainGridItemViewsHolder& holder) {
    if (holder.listItem) {
        holder.listItem->Clear();
    }
}

// ---- Driving the outer list -------------------------------------------------------------

void MainGridAdapter::OnBeginDrag(PointerEventData& eventData) {
    if (_centerAdapter) {
        gridBeginDrag = true;
        chooseHV = false;
    }
    // The grid hands drags to the outer list itself (below): the view's own hand-over of
    // cross-direction drags would take a horizontal start away from the grid.
    bool forward = parameters.forwardDragToParents;
    parameters.forwardDragToParents = forward && !_centerAdapter;
    RecyclingGridView::OnBeginDrag(eventData);
    // Restored at once, since DrivesParent reads the same switch during OnDrag.
    parameters.forwardDragToParents = forward;
}

void MainGridAdapter::OnDrag(PointerEventData& eventData) {
    if (!DrivesParent()) {
        RecyclingGridView::OnDrag(eventData);
        return;
    }
    if (!chooseHV) {
        chooseHV = true;
        // A first delta of (4, -9) is vertical; (5, 5) is a tie and stays with the grid.
        dragVertical = std::fabs(eventData.delta.x) < std::fabs(eventData.delta.y);
    }
    if (!dragVertical) {
        RecyclingGridView::OnDrag(eventData);
        return;
    }
    if (eventData.delta.y > 0.0f) {
        bool bannerExpanded = _centerAdapter->NowNormalPosition > 0.0;
        // An end inset of -2 counts as the end and -10 does not; content that fits the viewport
        // never does.
        bool gridAtEnd =
            ContentVirtualInsetFromViewportEnd() > -kEndSlack && ContentVirtualSize() > ViewportSize();
        if (bannerExpanded || gridAtEnd) {
            ForwardToParent(eventData);
            return;
        }
        // The banner is collapsed and the grid has room left, so the outer drag ends before the
        // grid takes the move.
        StopDrivingParent(eventData);
        RecyclingGridView::OnDrag(eventData);
        return;
    }
    if (ContentVirtualInsetFromViewportStart() > -kEndSlack) {
        ForwardToParent(eventData);
        return;
    }
    RecyclingGridView::OnDrag(eventData);
}

void MainGridAdapter::OnEndDrag(PointerEventData& eventData) {
    // A gesture that has no outer drag open sends the outer list no end; the grid's own drag is
    // ended in both cases.
    if (DrivesParent() && parentDraging) {
        parentDraging = false;
        gridBeginDrag = false;
        _centerAdapter->OnEndDragParent(eventData);
    }
    RecyclingGridView::OnEndDrag(eventData);
}

void MainGridAdapter::ForwardToParent(PointerEventData& eventData) {
    if (gridBeginDrag) {
        gridBeginDrag = false;
        parentDraging = true;
        _centerAdapter->OnBeginDragParent(eventData);
    }
    _centerAdapter->OnDragParent(eventData);
}

void MainGridAdapter::StopDrivingParent(PointerEventData& eventData) {
    if (parentDraging) {
        // Armed again, so a later move in the same gesture can open a new outer drag.
        gridBeginDrag = true;
        parentDraging = false;
        _centerAdapter->OnEndDragParent(eventData);
    }
}

} // namespace VEL::Grids
