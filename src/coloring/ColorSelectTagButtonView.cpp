#include "coloring/ColorSelectTagButtonView.h"

#include "coloring/ColorSelectPageView.h"
#include "coloring/GamingUI.h"
#include "platform/ui/lists/Snapper.h"

namespace VEL::Lists {

void ColorSelectTagButtonView::Start() {
    RecyclingListView::Start();
    if (snapper) {
        snapper->onSnappingEndedOrCancelled.Add(this, &ColorSelectTagButtonView::OnSnappingEndedOrCancelled);
    }
    Data.Clear();
    FetchMoreItemsFromDataSourceAndUpdate(TagCount());
    onRewardFinishedRef.Add(this, &ColorSelectTagButtonView::UpdateView);
}

void ColorSelectTagButtonView::OnDestroy() {
    onRewardFinishedRef.Remove(this, &ColorSelectTagButtonView::UpdateView);
    if (snapper) {
        snapper->onSnappingEndedOrCancelled.Remove(this,
                                                   &ColorSelectTagButtonView::OnSnappingEndedOrCancelled);
    }
}

int ColorSelectTagButtonView::TagCount() const {
    GamingUI* ui = GamingUI::Instance();
    return ui ? static_cast<int>(ui->colorTagNames.size()) : 0;
}

void ColorSelectTagButtonView::StartScroll() {
    ScrollTo(0);
}

void ColorSelectTagButtonView::UpdateView() {
    Data.Clear();
    FetchMoreItemsFromDataSourceAndUpdate(TagCount());
}

void ColorSelectTagButtonView::FetchMoreItemsFromDataSourceAndUpdate(int count) {
    GamingUI* ui = GamingUI::Instance();
    std::vector<MyListItemModel> models;
    for (int i = 0; i < count; ++i) {
        MyListItemModel model;
        model.index = i;
        if (ui) {
            model.title = ui->colorTagNames[static_cast<size_t>(i)];
            if (i < static_cast<int>(ui->colorNameColors.size())) {
                model.color = ui->colorNameColors[static_cast<size_t>(i)];
            }
        }
        models.push_back(std::move(model));
    }
    Data.InsertItemsAtEnd(std::move(models));
}

void ColorSelectTagButtonView::UpdateViewsHolder(MyListItemViewsHolder& holder) {
    int index = holder.itemIndex();
    if (index < 0 || index >= Data.Count()) {
        return;
    }
    const MyListItemModel& model = Data[index];
    _newOrRecycled = holder.root() ? holder.root()->gameObject() : nullptr;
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
    RecyclingListView::OnBeginDrag(eventData);
    if (snapper) {
        snapper->setEnabled(true);
    }
}

void ColorSelectTagButtonView::OnScrollPositionChanged(double normalizedPosition) {
    normPos = normalizedPosition;
    RecyclingListView::OnScrollPositionChanged(normalizedPosition);
}

void ColorSelectTagButtonView::OnSnappingEndedOrCancelled(int index) {
    if (index < 0) {
        index = normPos < 0.5 ? 0 : TagCount() - 1;
    }
    if (colorSelectPageView) {
        colorSelectPageView->ScrollToTag(index);
    }
}

} // namespace VEL::Lists
