/*
 * Measures a row or column of children and then places them, one axis per call. CalcAlongAxis adds
 * up the children along the layout direction, or takes the largest across it, and stores the
 * totals through SetLayoutInputForAxis. SetChildrenAlongAxis reads those totals back to share out
 * the room, so the measuring pass for an axis has to come before its placing pass. Both take child
 * sizes from GetChildSizes, which keeps the two passes in agreement.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include "platform/core/Mathf.h"
#include "platform/core/SceneVersion.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

void HorizontalOrVerticalLayoutGroup::setSpacing(float spacing) {
    if (spacing != spacing_) {
        spacing_ = spacing;
        SceneVersion::Bump();
    }
}

void HorizontalOrVerticalLayoutGroup::SetFlag(bool& flag, bool value) {
    if (flag != value) {
        flag = value;
        SceneVersion::Bump();
    }
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, float& min,
                                                    float& preferred, float& flexible) const {
    // A child whose size the group does not control counts with its present sizeDelta as both
    // minimum and preferred size, so it is never planned smaller than it is.
    if (!controlSize_[axis]) {
        min = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Raises the weight to at least 1 but keeps larger ones: a child with flexible 2 still gets
    // twice the spare room of a child with 0.
    if (forceExpand_[axis]) {
        flexible = std::max(flexible, 1.0f);
    }
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = axis == 0 ? padding().horizontal() : padding().vertical();
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    // True when the axis runs across the layout direction: a row (isVertical false) on axis 1, or
    // a column on axis 0.
    bool alongOtherAxis = isVertical != (axis == 1);
    for (const RectTransform* child : rectChildren()) {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
        GetChildSizes(*child, axis, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // The loop added a gap after every child, one too many. Three children of 100 with spacing 10
    // and padding 20 give 20 + 330 - 10 = 340. Without children only the padding remains.
    if (!alongOtherAxis && !rectChildren().empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    RectTransform* self = rectTransform();
    if (!self) {
        return;
    }
    float size = axis == 0 ? self->rect().width : self->rect().height;
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical != (axis == 1);
    // A copy, because reversing must not disturb the group's own child order.
    std::vector<RectTransform*> children = rectChildren();
    if (reverse_) {
        std::reverse(children.begin(), children.end());
    }
    if (alongOtherAxis) {
        float innerSize = size - (axis == 0 ? padding().horizontal() : padding().vertical());
        for (RectTransform* child : children) {
            float min = 0.0f;
            float preferred = 0.0f;
            float flexible = 0.0f;
            GetChildSizes(*child, axis, min, preferred, flexible);
            // The slot fills the inner size but stays between the child's minimum and its upper
            // limit. With size 200 and padding 20, a child preferring 120 gets 120, or 180 if it
            // is flexible. A minimum above the inner size wins, and the child then overflows.
            float required = Mathf::Clamp(innerSize, min, flexible > 0.0f ? size : preferred);
            float start = GetStartOffset(axis, required);
            if (controlSize_[axis]) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its own size and is only aligned within the slot: 60 wide in a
                // slot of 180 at alignment 0.5, it moves in by 60.
                float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
                SetChildAlongAxis(*child, axis, start + (required - own) * alignment);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding().left : padding().top;
    float flexibleMultiplier = 0.0f;
    // The stored total already includes padding and spacing, so this is purely the room left for
    // growth.
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.0f) {
        // Nobody can take the spare room, so the whole block of children is shifted by the group's
        // alignment. Padding is taken out of the total because GetStartOffset is given content
        // sizes without it, as in the cross-axis branch.
        if (GetTotalFlexibleSize(axis) == 0.0f) {
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) -
                                           (axis == 0 ? padding().horizontal() : padding().vertical()));
        } else if (GetTotalFlexibleSize(axis) > 0.0f) {
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0.0f;
    // How far children grow from minimum towards preferred size. With totals of 100 and 300 and a
    // size of 200 it is 0.5; below the minimum it stays 0 and the children overflow. The test
    // avoids dividing by zero when the totals are equal.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                    (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    }
    for (RectTransform* child : children) {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
        GetChildSizes(*child, axis, min, preferred, flexible);
        // A surplus of 90 over a total weight of 3 gives a multiplier of 30, so a child with
        // flexible 2 grows by 60 beyond its preferred size.
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        if (controlSize_[axis]) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
            SetChildAlongAxis(*child, axis, pos + (childSize - own) * alignment);
        }
        // Advances by the planned slot, not by the child's own size, so uncontrolled children keep
        // the spacing that was measured.
        pos += childSize + spacing_;
    }
}
