/*
 * Keeps a list model for each palette page and links the bar back to the pages: a settled snap
 * here calls the page list's ScrollToPage. PageCount and ModelOfPage read the page list, so the
 * pages have to be built before a rebuild if a tag with several pages is to get all its buttons.
 * Start and the static refresh event both fill the list afresh, and UpdateViewsHolder copies a
 * model into whichever recycled button is to show it.
 */
#include "coloring/ColorSelectTagButtonView.h"

#include "coloring/ColorSelectPageView.h"
#include "coloring/GamingUI.h"
#include "platform/ui/lists/Snapper.h"

#include <algorithm>
#include <string>

namespace VEL::Lists {

void ColorSelectTagButtonView::Start() {
    RecyclingListView::Start();
    if (snapper) {
        snapper->onSnappingEndedOrCancelled.Add(this, &ColorSelectTagButtonView::OnSnappingEndedOrCancelled);
    }
    // The fetch appends to whatever the list holds, so the list is emptied first; otherwise the
    // buttons would appear twice.
    Data.Clear();
    FetchMoreItemsFromDataSourceAndUpdate(PageCount());
    onRewardFinishedRef.Add(this, &ColorSelectTagButtonView::UpdateView);
}

void ColorSelectTagButtonView::OnDestroy() {
    // The event is static and outlives this view, so a handler left in it would be called on a
    // destroyed object.
    onRewardFinishedRef.Remove(this, &ColorSelectTagButtonView::UpdateView);
    if (snapper) {
        snapper->onSnappingEndedOrCancelled.Remove(this,
                                                   &ColorSelectTagButtonView::OnSnappingEndedOrCancelled);
    }
}

// The pages' own count once they are built; before that, one page per tag.
int ColorSelectTagButtonView::PageCount() const {
    if (colorSelectPageView && colorSelectPageView->PageCount() > 0) {
        return colorSelectPageView->PageCount();
    }
    GamingUI* ui = GamingUI::Instance();
    return ui ? static_cast<int>(ui->colorTagNames.size()) : 0;
}

MyListItemModel ColorSelectTagButtonView::ModelOfPage(int page) const {
    MyListItemModel model;
    model.page = page;
    model.index = page;
    int pageOfTag = 0;
    if (colorSelectPageView && page < colorSelectPageView->PageCount()) {
        const PageModel& shown = colorSelectPageView->Data[page];
        model.index = shown.pageIndex;
        // Which of the tag's pages this is, counted from 0. With 14 buttons per page, first slot
        // 28 gives 2 and the title ends in " 3"; first slot 0 adds no number. The lower bound of 1
        // avoids a division by zero.
        pageOfTag = shown.firstSlot / std::max(1, colorSelectPageView->buttonsPerPage);
    }
    GamingUI* ui = GamingUI::Instance();
    if (!ui || model.index >= static_cast<int>(ui->colorTagNames.size())) {
        return model;
    }
    auto tag = static_cast<size_t>(model.index);
    model.title = ui->colorTagNames[tag];
    if (pageOfTag > 0) {
        model.title += " " + std::to_string(pageOfTag + 1);
    }
    if (tag < ui->colorNameColors.size()) {
        model.color = ui->colorNameColors[tag];
    }
    return model;
}

void ColorSelectTagButtonView::StartScroll() {
    ScrollTo(0);
}

void ColorSelectTagButtonView::UpdateView() {
    Data.Clear();
    FetchMoreItemsFromDataSourceAndUpdate(PageCount());
}

void ColorSelectTagButtonView::FetchMoreItemsFromDataSourceAndUpdate(int count) {
    std::vector<MyListItemModel> models;
    for (int page = 0; page < count; ++page) {
        models.push_back(ModelOfPage(page));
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
        // The brightness of the tag colour picks a readable text colour: a value of 0.8 gets black
        // text, 0.3 gets white.
        Color::RGBToHSV(model.color, h, s, v);
        holder.titleText->setColor(v > 0.5f ? Color::black() : Color::white());
    }
    if (holder.colorTag) {
        // The lock follows the tag and the click follows the page, so both are set before
        // RefreshUI reads the index.
        holder.colorTag->index = model.index;
        holder.colorTag->page = model.page;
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
    // A negative index means that no tag was settled on: position 0.2 then goes to page 0, 0.7 to
    // the last page.
    if (index < 0) {
        index = normPos < 0.5 ? 0 : PageCount() - 1;
    }
    if (colorSelectPageView) {
        colorSelectPageView->ScrollToPage(index);
    }
}

} // namespace VEL::Lists
