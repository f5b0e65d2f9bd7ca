// One palette page: the colour buttons below it (found when it is created, in hierarchy
// order) and which tag's colours they show. The page view gives each page no more colours
// than it has buttons; spare buttons are hidden.
#pragma once

#include "data/VelSingleMono.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"

#include <vector>

class ColorSelectOne;

class ColorSelectPageToggleGroup : public VelSingleMono<ColorSelectPageToggleGroup> {
  public:
    int pageIndex = -1;
    std::vector<Ref<ColorSelectOne>> selectOneArr;

    void Awake() override;

    // Shows `colors` on the buttons of a page of tag `_pageIndex`; they are the tag's colours
    // from firstSlot on, so button i stands for the tag's colour firstSlot + i. The tag's
    // colour toggleOnIndex shows selected (-1: none). Null colours only store the tag.
    void Refresh(int _pageIndex, const std::vector<Color>* colors, int toggleOnIndex, int firstSlot = 0);
    // Whether the buttons of this page may be used (the page-lock rule).
    bool ColorArrayCanUse() const;
};
