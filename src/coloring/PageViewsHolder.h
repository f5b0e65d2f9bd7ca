// The parts of a page item the page list updates: the page's group of colour buttons on
// the item's root.
#pragma once

#include "coloring/ColorSelectPageToggleGroup.h"
#include "platform/core/Ref.h"
#include "platform/ui/lists/ItemViewsHolder.h"

namespace VEL::Lists {

class PageViewsHolder : public ItemViewsHolder {
  public:
    Ref<ColorSelectPageToggleGroup> selectPageToggleGroup;

    void CollectViews() override {
        ItemViewsHolder::CollectViews();
        selectPageToggleGroup = GetComponentAtPath<ColorSelectPageToggleGroup>("");
    }
};

} // namespace VEL::Lists
