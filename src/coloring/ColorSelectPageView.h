// The palette pages: the colour buttons of every palette tag, paged horizontally on the
// platform's recycling list. Each tag gets as many pages as its colours need, so every
// colour has a button; the open picture's own colours (tag 0) come first. The tag bar
// above has a tag button per page and follows the pages, a tag width per page, easing
// into its ends. A snapper on the pages settles a release on a whole page.
#pragma once

#include "coloring/PageModel.h"
#include "coloring/PageViewsHolder.h"
#include "platform/core/Ref.h"
#include "platform/ui/lists/ItemList.h"
#include "platform/ui/lists/ListParams.h"
#include "platform/ui/lists/RecyclingListView.h"

#include <vector>

class Snapper;

namespace VEL::Lists {

class ColorSelectTagButtonView;

class ColorSelectPageView : public RecyclingListView<ListParams, PageViewsHolder> {
  public:
    static constexpr int kDefaultButtonsPerPage = 14;

    static ColorSelectPageView* Instance() { return instance_.get(); }

    Ref<ColorSelectTagButtonView> colorSelectTagButtonView;
    // Settles the pages on a whole page after a release.
    Ref<Snapper> pageSnapper;
    // The colour buttons on one page (scene data).
    int buttonsPerPage = kDefaultButtonsPerPage;
    // The current page.
    int curIndex = -1;
    ItemList<PageModel> Data{this};

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // A picture opened: page 0 becomes its palette and the pages are rebuilt, showing page 0.
    void StartScroll(const std::vector<Color>& customColors);
    // Appends the pages of tags 0..tagCount-1.
    void FetchMoreItemsFromDataSourceAndUpdate(int tagCount);
    void ScrollToPage(int index);
    // Turns the pages by `addon`, wrapping once around the ends.
    void MoveAdd(int addon);

    int PageCount() const { return Data.Count(); }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnPageSnapped(int index);

    // The tag bar's normalized position for the pages at `p` with `tagCount` tags (one per
    // page).
    static double TagBarPosition(double p, int tagCount);
    // current + addon wrapped once into 0..count-1.
    static int WrapPage(int current, int addon, int count);

  protected:
    void UpdateViewsHolder(PageViewsHolder& holder) override;
    void OnScrollPositionChanged(double normalizedPosition) override;

  private:
    int TagCount() const;
    void DisableTagSnapper();
    void AppendPagesOfTag(int tag, const std::vector<Color>& colors, std::vector<PageModel>& models) const;

    static inline Ref<ColorSelectPageView> instance_;
};

} // namespace VEL::Lists

using VEL::Lists::ColorSelectPageView;
