// A cell of the catalogue grid: the picture cell (SvgItem) at the child path "item".
#pragma once

#include "menus/SvgItem.h"
#include "platform/core/Ref.h"
#include "platform/ui/lists/ItemViewsHolder.h"

namespace VEL::Grids {

class MainGridItemViewsHolder : public ItemViewsHolder {
  public:
    static constexpr const char* kItemPath = "item";

    Ref<SvgItem> listItem;

    void CollectViews() override {
        ItemViewsHolder::CollectViews();
        listItem = GetComponentAtPath<SvgItem>(kItemPath);
    }
};

} // namespace VEL::Grids
