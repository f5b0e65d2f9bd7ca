// Places the children of its object in one row, left to right (see HorizontalOrVerticalLayoutGroup).
#pragma once

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    const char* TypeName() const override { return "HorizontalLayoutGroup"; }
};
