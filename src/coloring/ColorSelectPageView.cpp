/*
 * Splits each tag's colours into pages, draws them as the list asks for them and keeps the tag bar
 * in step. Start and StartScroll rebuild the page models from GamingUI; UpdateViewsHolder then
 * passes a model and the current selection to the page's toggle group. curIndex records the page
 * last asked for or snapped to, and MoveAdd steps from it.
 */
#include "coloring/ColorSelectPageView.h"

#include "coloring/ColorSelectTagButtonView.h"
#include "coloring/GamingUI.h"
#include "platform/ui/lists/Snapper.h"

#include <algorithm>

namespace VEL::Lists {

void ColorSelectPageView::Awake() {
    instance_ = this;
}

void ColorSelectPageView::Start() {
    // The base list starts first, before items are put into it.
    RecyclingListView::Start();
    if (pageSnapper) {
        pageSnapper->onSnappingEndedOrCancelled.Add(this, &ColorSelectPageView::OnPageSnapped);
    }
    // New item data: every page is drawn from it.
    Data.Clear();
    FetchMoreItemsFromDataSourceAndUpdate(TagCount());
}

void ColorSelectPageView::OnDestroy() {
    if (pageSnapper) {
        pageSnapper->onSnappingEndedOrCancelled.Remove(this, &ColorSelectPageView::OnPageSnapped);
    }
}

int ColorSelectPageView::TagCount() const {
    GamingUI* ui = GamingUI::Instance();
    return ui ? static_cast<int>(ui->colorTagNames.size()) : 0;
}

void ColorSelectPageView::StartScroll(const std::vector<Color>& customColors) {
    if (GamingUI* ui = GamingUI::Instance(); ui && !ui->colorTagColors.empty()) {
        // Tag 0 holds the custom colours; they are replaced before the rebuild below reads them.
        ui->colorTagColors[0] = customColors;
    }
    Data.Clear();
    FetchMoreItemsFromDataSourceAndUpdate(TagCount());
    ScrollToPage(0);
}

void ColorSelectPageView::FetchMoreItemsFromDataSourceAndUpdate(int tagCount) {
    GamingUI* ui = GamingUI::Instance();
    std::vector<PageModel> models;
    for (int tag = 0; tag < tagCount; ++tag) {
        // A tag that has a name but no colour list gets an empty list, and so one empty page.
        bool known = ui && tag < static_cast<int>(ui->colorTagColors.size());
        AppendPagesOfTag(tag, known ? ui->colorTagColors[static_cast<size_t>(tag)] : std::vector<Color>{},
                         models);
    }
    Data.InsertItemsAtEnd(std::move(models));
}

// With 12 buttons a page, 30 colours give pages of 12, 12 and 6 with firstSlot 0, 12 and 24; 24
// colours give two pages and no blank third.
void ColorSelectPageView::AppendPagesOfTag(int tag, const std::vector<Color>& colors,
                                           std::vector<PageModel>& models) const {
    // At least 1, since with 0 the loop below would not advance through the colours.
    size_t perPage = static_cast<size_t>(std::max(1, buttonsPerPage));
    // A tag without colours still has its (empty) page, so its tag has somewhere to go.
    size_t first = 0;
    do {
        PageModel model;
        model.pageIndex = tag;
        model.firstSlot = static_cast<int>(first);
        size_t end = std::min(colors.size(), first + perPage);
        model.selectPageColors.assign(colors.begin() + static_cast<std::ptrdiff_t>(first),
                                      colors.begin() + static_cast<std::ptrdiff_t>(end));
        models.push_back(std::move(model));
        first = end;
    } while (first < colors.size());
}

void ColorSelectPageView::UpdateViewsHolder(PageViewsHolder& holder) {
    int index = holder.itemIndex();
    if (index < 0 || index >= Data.Count()) {
        return;
    }
    PageModel& model = Data[index];
    GamingUI* ui = GamingUI::Instance();
    PaletteSlot selected = ui ? ui->toggleOnPos : PaletteSlot::none();
    // The selected slot counts within the tag, so each page of that tag receives it, but just the
    // page holding the slot shows it: slot 15 lights button 3 of the page whose firstSlot is 12.
    model.toggleOnIndex = model.pageIndex == selected.x ? selected.y : -1;
    if (holder.selectPageToggleGroup) {
        holder.selectPageToggleGroup->Refresh(model.pageIndex, &model.selectPageColors, model.toggleOnIndex,
                                              model.firstSlot);
    }
}

// The tag bar is positioned from the page scroll, and its own snapper could pull it elsewhere
// meanwhile. This class does not switch the snapper on again.
void ColorSelectPageView::DisableTagSnapper() {
    if (ColorSelectTagButtonView* tags = colorSelectTagButtonView.get(); tags && tags->snapper) {
        tags->snapper->setEnabled(false);
    }
}

void ColorSelectPageView::ScrollToPage(int index) {
    if (index < 0) {
        return;
    }
    // Set before the scroll finishes, so a quick second MoveAdd counts from the new page.
    curIndex = index;
    DisableTagSnapper();
    ScrollTo(index);
}

// Wraps once, so addon may not exceed count in size. With 5 pages, 4 + 1 gives 0 and 0 - 1 gives
// 4.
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
        ScrollToPage(WrapPage(curIndex, addon, PageCount()));
    }
}

void ColorSelectPageView::OnBeginDrag(PointerEventData& eventData) {
    DisableTagSnapper();
    RecyclingListView::OnBeginDrag(eventData);
}

void ColorSelectPageView::OnPageSnapped(int index) {
    // A negative index names no page, so the last one stays current.
    if (index >= 0) {
        curIndex = index;
    }
}

// Maps page scroll 0..1 to tag bar scroll 0..1, moving faster in the middle and at half that rate
// near the ends. With 5 items u is 0.2: p = 0 gives -0.1, which the first branch turns into 0; p =
// 0.25 gives 0.2 unchanged; p = 1 gives 1.1, which the second turns into 1.
double ColorSelectPageView::TagBarPosition(double p, int tagCount) {
    // The fixed 0.5 avoids dividing by zero when there are no pages.
    double u = tagCount == 0 ? 0.5 : 1.0 / tagCount;
    double c = -u / 2.0 + (1.0 + u) * p;
    if (c < u / 2.0) {
        // Halves the distance from -u/2, so the result meets the middle stretch at u/2 without a
        // jump; the branch below does the same at the other end.
        c = (c + u / 2.0) / 2.0;
    }
    if (c > 1.0 - u / 2.0) {
        c = (1.0 - u / 2.0) + (c - (1.0 - u / 2.0)) / 2.0;
    }
    return c;
}

void ColorSelectPageView::OnScrollPositionChanged(double normalizedPosition) {
    if (ColorSelectTagButtonView* tags = colorSelectTagButtonView.get()) {
        // PageCount is passed as tagCount, so u is the share of one page, not of one tag.
        tags->SetNormalizedPosition(TagBarPosition(normalizedPosition, PageCount()));
    }
    RecyclingListView::OnScrollPositionChanged(normalizedPosition);
}

} // namespace VEL::Lists
