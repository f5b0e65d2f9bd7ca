#include "coloring/ColorSelectPageView.h"

#include "coloring/ColorSelectTagButtonView.h"
#include "coloring/GamingUI.h"
#include "coloring/PageViewsHolder.h"
#include "platform/core/Mathf.h"

#include <cmath>

namespace VEL::Lists {

void ColorSelectPageView::Awake() {
    instance_ = this;
    onValueChanged.Add(this, &ColorSelectPageView::OnScrollPositionChanged);
    snappingEndedOrCancelled.Add(this, &ColorSelectPageView::OnPageSnapped);
}

void ColorSelectPageView::OnDestroy() {
    onValueChanged.Remove(this, &ColorSelectPageView::OnScrollPositionChanged);
    snappingEndedOrCancelled.Remove(this, &ColorSelectPageView::OnPageSnapped);
}

void ColorSelectPageView::Start() {
    Data.clear();
    FetchMoreItemsFromDataSourceAndUpdate(TagCount());
}

int ColorSelectPageView::TagCount() const {
    GamingUI* ui = GamingUI::Instance();
    return ui ? static_cast<int>(ui->colorTagNames.size()) : 0;
}

void ColorSelectPageView::StartScroll(const std::vector<Color>& customColors) {
    if (GamingUI* ui = GamingUI::Instance(); ui && !ui->colorTagColors.empty()) {
        ui->colorTagColors[0] = customColors;
    }
    Data.clear();
    FetchMoreItemsFromDataSourceAndUpdate(TagCount());
    ScrollToPage(0);
}

void ColorSelectPageView::FetchMoreItemsFromDataSourceAndUpdate(int count) {
    GamingUI* ui = GamingUI::Instance();
    for (int i = 0; i < count; ++i) {
        PageModel model;
        model.pageIndex = i;
        if (ui && i < static_cast<int>(ui->colorTagColors.size())) {
            model.selectPageColors = ui->colorTagColors[static_cast<size_t>(i)];
        }
        Data.push_back(std::move(model));
    }
    NotifyDataChanged(static_cast<int>(Data.size()));
}

void ColorSelectPageView::UpdateItemView(int index, GameObject& view) {
    if (index < 0 || index >= static_cast<int>(Data.size())) {
        return;
    }
    PageModel& model = Data[static_cast<size_t>(index)];
    GamingUI* ui = GamingUI::Instance();
    PaletteSlot selected = ui ? ui->toggleOnPos : PaletteSlot::none();
    model.toggleOnIndex = model.pageIndex == selected.x ? selected.y : -1;
    PageViewsHolder holder = PageViewsHolder::CollectViews(view);
    if (holder.selectPageToggleGroup) {
        holder.selectPageToggleGroup->Refresh(model.pageIndex, &model.selectPageColors, model.toggleOnIndex);
    }
}

void ColorSelectPageView::DisableTagSnapper() {
    if (colorSelectTagButtonView) {
        colorSelectTagButtonView->snapperEnabled = false;
    }
}

void ColorSelectPageView::ScrollToPage(int index) {
    if (index < 0) {
        return;
    }
    curIndex = index;
    DisableTagSnapper();
    ScrollToItem(index);
}

int ColorSelectPageView::WrapPage(int current, int addon, int count) {
    int target = current + addon;
    if (target < 0) {
        target += count;
    } else if (target >= count) {
        target -= count;
    }
    return target;
}

void ColorSelectPageView::MoveAdd(int addon) {
    if (addon != 0) {
        ScrollToPage(WrapPage(curIndex, addon, TagCount()));
    }
}

void ColorSelectPageView::OnBeginDrag(PointerEventData& eventData) {
    DisableTagSnapper();
    float step = ItemWidth() + spacing;
    dragStartPage_ = step > 0.0f ? static_cast<int>(std::lround(CurrentOffset() / step)) : 0;
    PaletteListView::OnBeginDrag(eventData);
}

int ColorSelectPageView::ChooseSnapIndex(float offset, float projected) const {
    int nearest = PaletteListView::ChooseSnapIndex(offset, projected);
    if (nearest < 0) {
        return nearest;
    }
    return Mathf::Clamp(nearest, dragStartPage_ - 1, dragStartPage_ + 1);
}

void ColorSelectPageView::OnPageSnapped(int index) {
    if (index >= 0) {
        curIndex = index;
    }
}

double ColorSelectPageView::TagBarPosition(double p, int tagCount) {
    double u = tagCount == 0 ? 0.5 : 1.0 / tagCount;
    double c = -u / 2.0 + (1.0 + u) * p;
    if (c < u / 2.0) {
        c = (c + u / 2.0) / 2.0;
    }
    if (c > 1.0 - u / 2.0) {
        c = (1.0 - u / 2.0) + (c - (1.0 - u / 2.0)) / 2.0;
    }
    return c;
}

void ColorSelectPageView::OnScrollPositionChanged(Vector2 normalized) {
    if (colorSelectTagButtonView) {
        colorSelectTagButtonView->SetNormalizedX(TagBarPosition(normalized.x, TagCount()));
    }
}

} // namespace VEL::Lists
