// The parts of a page item the page list updates: the page's group of colour buttons on
// the item's root.
#pragma once

#include "coloring/ColorSelectPageToggleGroup.h"
#include "platform/core/Ref.h"

namespace VEL::Lists {

struct PageViewsHolder {
    Ref<ColorSelectPageToggleGroup> selectPageToggleGroup;

    static PageViewsHolder CollectViews(GameObject& root) { return {root.GetComponent<ColorSelectPageToggleGroup>()}; }
};

} // namespace VEL::Lists
