// The palette's tag bar: one tag button per palette page on the platform's recycling
// list, following the pages while they move. A tag whose colours fill several pages has a
// button for each, numbered from the second on. Dragging the bar switches its snapper on;
// when it settles on a tag, the pages jump to that tag's page. A snap that could not
// settle (an end tag cannot reach the middle) goes to the nearer end.
#pragma once

#include "coloring/MyListItemModel.h"
#include "coloring/MyListItemViewsHolder.h"
#include "platform/core/Action.h"
#include "platform/core/Ref.h"
#include "platform/ui/lists/ItemList.h"
#include "platform/ui/lists/ListParams.h"
#include "platform/ui/lists/RecyclingListView.h"

class Snapper;

namespace VEL::Lists {

class ColorSelectPageView;

class ColorSelectTagButtonView : public RecyclingListView<ListParams, MyListItemViewsHolder> {
  public:
    // Rebuilds the tag bar (a picture opened, a palette was unlocked).
    static inline Action<> onRewardFinishedRef;

    Ref<ColorSelectPageView> colorSelectPageView;
    Ref<Snapper> snapper;
    ItemList<MyListItemModel> Data{this};
    double normPos = 0.0;
    Ref<GameObject> _newOrRecycled;

    void Start() override;
    void OnDestroy() override;

    void StartScroll();
    void UpdateView();
    // Appends the buttons of pages 0..count-1.
    void FetchMoreItemsFromDataSourceAndUpdate(int count);

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnSnappingEndedOrCancelled(int index);

  protected:
    void UpdateViewsHolder(MyListItemViewsHolder& holder) override;
    void OnScrollPositionChanged(double normalizedPosition) override;

  private:
    int PageCount() const;
    MyListItemModel ModelOfPage(int page) const;
};

} // namespace VEL::Lists

using VEL::Lists::ColorSelectTagButtonView;
