// A cell of the My works grid: the picture cell (SvgItem) at the child path "item" and the
// caption under it ("title", a text saying when the record was started).
#pragma once

#include "menus/SvgItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/lists/ItemViewsHolder.h"

namespace VEL::Grids {

class MineGridItemViewsHolder : public ItemViewsHolder {
  public:
    static constexpr const char* kItemPath = "item";
    static constexpr const char* kTitlePath = "title";

    Ref<SvgItem> listItem;
    Ref<GameObject> titleGo;

    void CollectViews() override {
        ItemViewsHolder::CollectViews();
        listItem = GetComponentAtPath<SvgItem>(kItemPath);
        if (auto* title = GetComponentAtPath<RectTransform>(kTitlePath)) {
            titleGo = title->gameObject();
        }
    }
};

} // namespace VEL::Grids
