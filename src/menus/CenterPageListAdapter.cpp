/*
 * Builds the two rows from their models, fits the grid row to the list and gates drags by the
 * collapsed state. Update turns the scroll position into nowFreeze; TakesDrag then refuses the
 * list's own drags while it is set, unless mustDrag says the grid is driving. InitAdapter has to
 * run before onDataRetrieved, because row creation uses the callbacks it stores.
 */
#include "menus/CenterPageListAdapter.h"

#include "menus/GameCenterCenterListItemViewsHolder.h"
#include "menus/GameCenterTitleListItemViewsHolder.h"
#include "platform/ui/RectTransform.h"

namespace VEL::Lists {

void CenterPageListAdapter::InitAdapter(std::function<void()> lastRowCreated,
                                        std::function<void()> rowHeightSet) {
    Data.Clear();
    Init();
    onLastRowCreated = std::move(lastRowCreated);
    onRowHeightSet = std::move(rowHeightSet);
}

void CenterPageListAdapter::onDataRetrieved(std::vector<CenterPageListItemModel> models, float& rowHeight) {
    // Read before the items are reset and put back afterwards, so new rows do not lose the
    // player's place.
    double position = GetNormalizedPosition();
    RectTransform* list = static_cast<RectTransform*>(transform());
    float listHeight = list->rect().height;
    // With a list 1000 high, a title of 300 and freezeMoveHeight 200, the row gets 1000 - (300 -
    // 200) = 900; the two rows add up to 1200, which leaves 200 to scroll.
    rowHeight = listHeight - (parameters.titleObj.size().y - freezeMoveHeight);
    parameters.centerObj.setSize({parameters.centerObj.size().x, rowHeight});
    for (CenterPageListItemModel& model : models) {
        if (model.type == CenterPageListItemModel::kCenter) {
            model.modelHeight = rowHeight;
        }
    }
    Data.ResetItems(std::move(models));
    SetNormalizedPosition(position);
}

std::unique_ptr<CenterPageListItemViewsHolder> CenterPageListAdapter::CreateViewsHolder(int itemIndex) {
    const std::string& type = Data[itemIndex].type;
    std::unique_ptr<CenterPageListItemViewsHolder> holder;
    if (type == CenterPageListItemModel::kTitle) {
        auto title = std::make_unique<GameCenterTitleListItemViewsHolder>();
        if (title->Init(parameters.titleObj, content(), itemIndex)) {
            holder = std::move(title);
        }
    } else if (type == CenterPageListItemModel::kCenter) {
        auto center = std::make_unique<GameCenterCenterListItemViewsHolder>();
        if (center->Init(parameters.centerObj, content(), itemIndex)) {
            center->onRowHeightSet = onRowHeightSet;
            holder = std::move(center);
        }
    }
    // Reached even when the row's Init failed and the holder is null. The callback is moved out
    // and cleared before it runs, so making the last row again later does not repeat it.
    if (itemIndex + 1 == Data.Count() && onLastRowCreated) {
        std::function<void()> once = std::move(onLastRowCreated);
        onLastRowCreated = nullptr;
        once();
    }
    return holder;
}

bool CenterPageListAdapter::IsRecyclable(CenterPageListItemViewsHolder& holder, int itemIndex) {
    return holder.ShowsType(Data[itemIndex].type);
}

void CenterPageListAdapter::UpdateViewsHolder(CenterPageListItemViewsHolder& holder) {
    holder.UpdateSize(Data[holder.itemIndex()].modelHeight);
    ScheduleComputeVisibilityTwinPass();
}

float CenterPageListAdapter::UpdateItemSizeOnTwinPass(CenterPageListItemViewsHolder& holder) {
    // The 0 is temporary: the resize below puts the model's height back, and that is what gets
    // measured.
    holder.UpdateSize(0.0f);
    RectTransform* row = holder.root();
    row->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, Data[holder.itemIndex()].modelHeight);
    return row->rect().height;
}

// ---- The collapsing banner --------------------------------------------------------------

CenterPageListItemViewsHolder* CenterPageListAdapter::BannerFrameView() const {
    for (int i = 0; i < Data.Count(); ++i) {
        if (Data[i].type == CenterPageListItemModel::kTitle) {
            return GetItemViewsHolderIfVisible(i);
        }
    }
    return nullptr;
}

void CenterPageListAdapter::Update() {
    CenterPageListItemViewsHolder* bannerFrameView = BannerFrameView();
    // Without a visible title row, nowFreeze and NowNormalPosition keep their last values.
    if (!bannerFrameView) {
        return;
    }
    double p = GetNormalizedPosition();
    NowNormalPosition = p;
    // Acts only on a crossing: going from 0.02 to 0.0 freezes and hides once, and further frames
    // at 0.0 do nothing.
    if (nowFreeze && p > 0.0) {
        nowFreeze = false;
        bannerFrameView->Show();
    } else if (!nowFreeze && p <= 0.0) {
        nowFreeze = true;
        bannerFrameView->Hide();
    }
}

void CenterPageListAdapter::OnBeginDrag(PointerEventData& eventData) {
    if (TakesDrag()) {
        RecyclingListView::OnBeginDrag(eventData);
    }
}

void CenterPageListAdapter::OnDrag(PointerEventData& eventData) {
    if (TakesDrag()) {
        RecyclingListView::OnDrag(eventData);
    }
}

void CenterPageListAdapter::OnEndDrag(PointerEventData& eventData) {
    // The end is passed on without asking TakesDrag, so a drag that began before the banner
    // collapsed is still closed.
    mustDrag = false;
    RecyclingListView::OnEndDrag(eventData);
}

void CenterPageListAdapter::OnBeginDragParent(PointerEventData& eventData) {
    // Set before the call, so TakesDrag lets the drag through even while nowFreeze is set.
    mustDrag = true;
    OnBeginDrag(eventData);
}

void CenterPageListAdapter::OnDragParent(PointerEventData& eventData) {
    mustDrag = true;
    OnDrag(eventData);
}

void CenterPageListAdapter::OnEndDragParent(PointerEventData& eventData) {
    OnEndDrag(eventData);
}

} // namespace VEL::Lists
