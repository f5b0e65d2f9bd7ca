// The palette pages: one page of colour buttons per palette tag, paged horizontally.
// Page 0 shows the open picture's own colours. The tag bar above follows the pages, a
// tag width per page, easing into its ends. Built on PaletteListView, whose snapper is
// the paging: a release settles on the nearest page (at most one page from where the
// drag began).
#pragma once

#include "coloring/PageModel.h"
#include "coloring/PaletteListView.h"
#include "platform/core/Ref.h"

#include <vector>

namespace VEL::Lists {

class ColorSelectTagButtonView;

class ColorSelectPageView : public PaletteListView {
public:
    static ColorSelectPageView* Instance() { return instance_.get(); }

    Ref<ColorSelectTagButtonView> colorSelectTagButtonView;
    int curIndex = -1;
    std::vector<PageModel> Data;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // A picture opened: page 0 becomes its palette and the pages are rebuilt, showing page 0.
    void StartScroll(const std::vector<Color>& customColors);
    void FetchMoreItemsFromDataSourceAndUpdate(int count);
    void ScrollToPage(int index);
    // Turns the pages by `addon`, wrapping once around the ends.
    void MoveAdd(int addon);

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnScrollPositionChanged(Vector2 normalized);
    void OnPageSnapped(int index);

    // The tag bar's normalized position for the pages at `p` with `tagCount` tags.
    static double TagBarPosition(double p, int tagCount);
    // curIndex + addon wrapped once into 0..count-1.
    static int WrapPage(int current, int addon, int count);

protected:
    void UpdateItemView(int index, GameObject& view) override;
    int ChooseSnapIndex(float offset, float projected) const override;

private:
    int TagCount() const;
    void DisableTagSnapper();

    int dragStartPage_ = 0;
    static inline Ref<ColorSelectPageView> instance_;
};

} // namespace VEL::Lists

using VEL::Lists::ColorSelectPageView;
