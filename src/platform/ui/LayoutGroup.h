// Base of the components that place their children: padding, where the children sit when
// they do not fill the rect, and the list of children taking part (active, not ignoring
// layout). Children are anchored to the top-left corner and placed from there, as the
// engine the game was designed for does. The group also reports its own sizes.
#pragma once

#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UIBehaviour.h"

#include <vector>

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutController {
  public:
    RectOffset padding() const { return padding_; }
    void setPadding(RectOffset padding);
    TextAnchor childAlignment() const { return childAlignment_; }
    void setChildAlignment(TextAnchor alignment);

    // Gathers the children taking part; subclasses then compute their sizes.
    void CalculateLayoutInputHorizontal() override;

    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    void OnEnable() override;
    void OnDisable() override;

  protected:
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    // Where content of that size starts along the axis (from the left / from the top).
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);

  private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> rectChildren_;
    float totalMin_[2] = {0.0f, 0.0f};
    float totalPreferred_[2] = {0.0f, 0.0f};
    float totalFlexible_[2] = {0.0f, 0.0f};
};
