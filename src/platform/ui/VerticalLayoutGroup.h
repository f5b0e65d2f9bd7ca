// Places the children of its object in one column, top to bottom (see HorizontalOrVerticalLayoutGroup).
#pragma once

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    const char* TypeName() const override { return "VerticalLayoutGroup"; }
};
