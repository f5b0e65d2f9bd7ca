#include "coloring/ColorSelectTagButtonView.h"

#include "coloring/ColorSelectPageView.h"
#include "coloring/GamingUI.h"
#include "coloring/MyListItemViewsHolder.h"

#include <cmath>
#include <limits>

namespace VEL::Lists {

void ColorSelectTagButtonView::Awake() {
    onValueChanged.Add(this, &ColorSelectTagButtonView::OnScrollPositionChanged);
    snappingEndedOrCancelled.Add(this, &ColorSelectTagButtonView::OnSnappingEndedOrCancelled);
}

void ColorSelectTagButtonView::Start() {
    Data.clear();
    FetchMoreItemsFromDataSourceAndUpdate(TagCount());
    onRewardFinishedRef.Add(this, &ColorSelectTagButtonView::UpdateView);
}

void ColorSelectTagButtonView::OnDestroy() {
    onRewardFinishedRef.Remove(this, &ColorSelectTagButtonView::UpdateView);
    onValueChanged.Remove(this, &ColorSelectTagButtonView::OnScrollPositionChanged);
    snappingEndedOrCancelled.Remove(this, &ColorSelectTagButtonView::OnSnappingEndedOrCancelled);
}

int ColorSelectTagButtonView::TagCount() const {
    GamingUI* ui = GamingUI::Instance();
    return ui ? static_cast<int>(ui->colorTagNames.size()) : 0;
}

void ColorSelectTagButtonView::StartScroll() { ScrollToItem(0); }

void ColorSelectTagButtonView::UpdateView() {
    Data.clear();
    FetchMoreItemsFromDataSourceAndUpdate(TagCount());
}

void ColorSelectTagButtonView::FetchMoreItemsFromDataSourceAndUpdate(int count) {
    GamingUI* ui = GamingUI::Instance();
    for (int i = 0; i < count; ++i) {
        MyListItemModel model;
        model.index = i;
        if (ui) {
            model.title = ui->colorTagNames[static_cast<size_t>(i)];
            if (i < static_cast<int>(ui->colorNameColors.size())) {
                model.color = ui->colorNameColors[static_cast<size_t>(i)];
            }
        }
        Data.push_back(std::move(model));
    }
    NotifyDataChanged(static_cast<int>(Data.size()));
}

void ColorSelectTagButtonView::UpdateItemView(int index, GameObject& view) {
    if (index < 0 || index >= static_cast<int>(Data.size())) {
        return;
    }
    const MyListItemModel& model = Data[static_cast<size_t>(index)];
    MyListItemViewsHolder holder = MyListItemViewsHolder::CollectViews(view);
    _newOrRecycled = &view;
    if (holder.backgroundImage) {
        holder.backgroundImage->setColor(model.color);
    }
    if (holder.titleText) {
        holder.titleText->setText(model.title);
        float h = 0.0f;
        float s = 0.0f;
        float v = 0.0f;
        Color::RGBToHSV(model.color, h, s, v);
        holder.titleText->setColor(v > 0.5f ? Color::black() : Color::white());
    }
    if (holder.colorTag) {
        holder.colorTag->index = model.index;
        holder.colorTag->RefreshUI();
    }
}

void ColorSelectTagButtonView::OnBeginDrag(PointerEventData& eventData) {
    PaletteListView::OnBeginDrag(eventData);
    snapperEnabled = true;
}

void ColorSelectTagButtonView::OnScrollPositionChanged(Vector2 normalized) { normPos = normalized.x; }

void ColorSelectTagButtonView::OnSnappingEndedOrCancelled(int index) {
    int last = TagCount() - 1;
    if (index < 0) {
        index = normPos < 0.5 ? 0 : last;
    }
    if (colorSelectPageView) {
        colorSelectPageView->ScrollToPage(index);
    }
}

float ColorSelectTagButtonView::SnapOffsetOf(int index) const {
    int count = TagCount();
    double p = count > 1 ? static_cast<double>(index) / (count - 1) : 0.0;
    return static_cast<float>(ColorSelectPageView::TagBarPosition(p, count)) * ScrollRange();
}

int ColorSelectTagButtonView::ChooseSnapIndex(float /*offset*/, float projected) const {
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int i = 0; i < itemCount(); ++i) {
        float distance = std::fabs(SnapOffsetOf(i) - projected);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

} // namespace VEL::Lists
