// One palette page: the colour buttons below it (found when it is created, in hierarchy
// order) and which page they show. A page with more colours than buttons shows the first
// ones; spare buttons are hidden.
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

    // Shows `colors` on the buttons of page `pageIndex`, with slot toggleOnIndex selected
    // (-1: none). Null colours only store the page.
    void Refresh(int _pageIndex, const std::vector<Color>* colors, int toggleOnIndex);
    // Whether the buttons of this page may be used (the page-lock rule).
    bool ColorArrayCanUse() const;
};
