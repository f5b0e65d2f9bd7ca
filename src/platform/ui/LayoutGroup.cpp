/*
 * Does the shared arithmetic of layout groups: it gathers the participating children, keeps the
 * totals per axis and converts distances from the top-left corner into anchored positions. Axis 0
 * is horizontal and 1 vertical throughout. The child list is rebuilt only in
 * CalculateLayoutInputHorizontal, so that has to run before a subclass reads rectChildren.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/core/SceneVersion.h"
#include "platform/ui/RectTransform.h"

void LayoutGroup::setPadding(RectOffset padding) {
    if (!(padding == padding_)) {
        padding_ = padding;
        SceneVersion::Bump();
    }
}

void LayoutGroup::setChildAlignment(TextAnchor alignment) {
    if (alignment != childAlignment_) {
        childAlignment_ = alignment;
        SceneVersion::Bump();
    }
}

void LayoutGroup::OnEnable() {
    SceneVersion::Bump();
}

void LayoutGroup::OnDisable() {
    SceneVersion::Bump();
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    for (Transform* child : transform()->children()) {
        auto* rt = dynamic_cast<RectTransform*>(child);
        if (!rt || !rt->gameObject()->activeInHierarchy()) {
            continue;
        }
        // One enabled ignorer that says yes is enough to drop the child; a disabled one has no
        // say.
        bool ignored = false;
        for (const auto& component : rt->gameObject()->components()) {
            const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(component.get());
            if (ignorer && component->isActiveAndEnabled() && ignorer->ignoreLayout()) {
                ignored = true;
            }
        }
        if (!ignored) {
            rectChildren_.push_back(rt);
        }
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment_) : VerticalFraction(childAlignment_);
}

// The surplus is shared out by the alignment fraction. With 200 available, padding 10 left and 20
// right, content 100 and a fraction of 0.5, the surplus is 70 and the start 10 + 35 = 45. Content
// that is too large makes the surplus negative, so any fraction above 0 starts it before the
// padding.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float requiredSpace =
        requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    RectTransform* rt = rectTransform();
    float available = rt ? (axis == 0 ? rt->rect().width : rt->rect().height) : 0.0f;
    float surplus = available - requiredSpace;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

// Keeps the child's size: once both anchors meet, sizeDelta is the size itself.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    child.setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    Vector2 position = child.anchoredPosition();
    Vector2 size = child.sizeDelta();
    Vector2 pivot = child.pivot();
    if (axis == 0) {
        position.x = pos + size.x * pivot.x;
    } else {
        // Layout counts down from the top but y grows upward, hence the minus signs. With pos 10,
        // height 40 and pivot 0.5 the pivot lands at -10 - 20 = -30.
        position.y = -pos - size.y * (1.0f - pivot.y);
    }
    child.setAnchoredPosition(position);
}

// Also sets the size on this axis; the other axis keeps its size delta and position.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    child.setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    Vector2 delta = child.sizeDelta();
    Vector2 position = child.anchoredPosition();
    Vector2 pivot = child.pivot();
    if (axis == 0) {
        delta.x = size;
        position.x = pos + size * pivot.x;
    } else {
        delta.y = size;
        position.y = -pos - size * (1.0f - pivot.y);
    }
    child.setSizeDelta(delta);
    child.setAnchoredPosition(position);
}
