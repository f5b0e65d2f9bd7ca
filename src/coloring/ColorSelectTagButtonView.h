// The palette's tag bar: one tag button per palette page, following the pages while they
// move. Dragging the bar switches its snapper on; when it settles on a tag, the pages
// jump to that tag's page. A snap that found no tag goes to the nearer end.
#pragma once

#include "coloring/MyListItemModel.h"
#include "coloring/PaletteListView.h"
#include "platform/core/Action.h"
#include "platform/core/Ref.h"

#include <vector>

namespace VEL::Lists {

class ColorSelectPageView;

class ColorSelectTagButtonView : public PaletteListView {
public:
    // Rebuilds the tag bar (a picture opened, a palette was unlocked).
    static inline Action<> onRewardFinishedRef;

    Ref<ColorSelectPageView> colorSelectPageView;
    std::vector<MyListItemModel> Data;
    double normPos = 0.0;
    Ref<GameObject> _newOrRecycled;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StartScroll();
    void UpdateView();
    void FetchMoreItemsFromDataSourceAndUpdate(int count);

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnScrollPositionChanged(Vector2 normalized);
    void OnSnappingEndedOrCancelled(int index);

protected:
    void UpdateItemView(int index, GameObject& view) override;
    // The bar snaps to where the pages would put it for each tag.
    int ChooseSnapIndex(float offset, float projected) const override;
    float SnapOffsetOf(int index) const override;

private:
    int TagCount() const;
};

} // namespace VEL::Lists

using VEL::Lists::ColorSelectTagButtonView;
