// Lays children out in one row or one column: spacing between them, whether the group
// sets their sizes (from their min / preferred / flexible sizes) and whether spare room is
// handed out to them as if every child were flexible. Leaves out child scaling.
#pragma once

#include "platform/ui/LayoutGroup.h"

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing() const { return spacing_; }
    void setSpacing(float spacing);
    bool childForceExpandWidth() const { return forceExpand_[0]; }
    void setChildForceExpandWidth(bool expand) { SetFlag(forceExpand_[0], expand); }
    bool childForceExpandHeight() const { return forceExpand_[1]; }
    void setChildForceExpandHeight(bool expand) { SetFlag(forceExpand_[1], expand); }
    bool childControlWidth() const { return controlSize_[0]; }
    void setChildControlWidth(bool control) { SetFlag(controlSize_[0], control); }
    bool childControlHeight() const { return controlSize_[1]; }
    void setChildControlHeight(bool control) { SetFlag(controlSize_[1], control); }
    // Places the children from the last to the first.
    bool reverseArrangement() const { return reverse_; }
    void setReverseArrangement(bool reverse) { SetFlag(reverse_, reverse); }

  protected:
    // The group's own sizes along an axis, from its children.
    void CalcAlongAxis(int axis, bool isVertical);
    // Positions (and, when controlled, sizes) of the children along an axis.
    void SetChildrenAlongAxis(int axis, bool isVertical);

  private:
    static void SetFlag(bool& flag, bool value);
    void GetChildSizes(const RectTransform& child, int axis, float& min, float& preferred,
                       float& flexible) const;

    float spacing_ = 0.0f;
    bool forceExpand_[2] = {true, true};
    bool controlSize_[2] = {true, true};
    bool reverse_ = false;
};
