/*
 * Turns anchors, pivot, anchored position and size delta into a rect and a local position. Setters
 * store their input and call Apply, which writes the results and descends into RectTransform
 * children when the rect changed. In the other direction, OnTransformChanged converts an outside
 * move back into an anchored position. The applying_ flag keeps the two directions from feeding
 * each other.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneVersion.h"

#include <algorithm>

namespace {
float& AxisOf(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float AxisOf(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
} // namespace

void RectTransform::setAnchorMin(Vector2 value) {
    if (value != anchorMin_) {
        anchorMin_ = value;
        Apply();
    }
}

void RectTransform::setAnchorMax(Vector2 value) {
    if (value != anchorMax_) {
        anchorMax_ = value;
        Apply();
    }
}

void RectTransform::setAnchors(Vector2 min, Vector2 max) {
    if (min != anchorMin_ || max != anchorMax_) {
        anchorMin_ = min;
        anchorMax_ = max;
        Apply();
    }
}

void RectTransform::setPivot(Vector2 value) {
    if (value != pivot_) {
        pivot_ = value;
        Apply();
    }
}

void RectTransform::setAnchoredPosition(Vector2 value) {
    if (value != anchoredPosition_) {
        anchoredPosition_ = value;
        Apply();
    }
}

void RectTransform::setSizeDelta(Vector2 value) {
    if (value != sizeDelta_) {
        sizeDelta_ = value;
        Apply();
    }
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::setOffsetMin(Vector2 value) {
    Vector2 offset = value - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vector2::Scale(offset, Vector2::one() - pivot_);
    Apply();
}

// The mirror case: growth is added to the size, and the pivot's share of it to the position, so
// the lower-left corner stays.
void RectTransform::setOffsetMax(Vector2 value) {
    Vector2 offset = value - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
    Apply();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    return {Vector3(rect_.xMin(), rect_.yMin(), 0.0f), Vector3(rect_.xMin(), rect_.yMax(), 0.0f),
            Vector3(rect_.xMax(), rect_.yMax(), 0.0f), Vector3(rect_.xMax(), rect_.yMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    const Matrix4x4& m = localToWorldMatrix();
    for (Vector3& c : corners) {
        c = m.MultiplyPoint3x4(c);
    }
    return corners;
}

// Starts from a real corner rather than zero, so the bounds do not stretch to the origin; taking
// the min and max keeps them right under rotation.
Rect RectTransform::worldRect() const {
    std::array<Vector3, 4> corners = GetWorldCorners();
    float x0 = corners[0].x;
    float y0 = corners[0].y;
    float x1 = x0;
    float y1 = y0;
    for (const Vector3& c : corners) {
        x0 = std::min(x0, c.x);
        y0 = std::min(y0, c.y);
        x1 = std::max(x1, c.x);
        y1 = std::max(y1, c.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int a = static_cast<int>(axis);
    Vector2 delta = sizeDelta_;
    // Takes off the span the anchors already give: in a parent 400 wide with anchors 0 and 1, a
    // size of 300 needs a delta of -100.
    AxisOf(delta, a) = size - AxisOf(parentSize(), a) * (AxisOf(anchorMax_, a) - AxisOf(anchorMin_, a));
    setSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    float anchor = fromEnd ? 1.0f : 0.0f;
    Vector2 min = anchorMin_;
    Vector2 max = anchorMax_;
    Vector2 delta = sizeDelta_;
    Vector2 position = anchoredPosition_;
    AxisOf(min, axis) = anchor;
    AxisOf(max, axis) = anchor;
    AxisOf(delta, axis) = size;
    float pivot = AxisOf(pivot_, axis);
    // From the top or right edge, inward is negative: inset 10, size 40 and pivot 0.5 give -10 -
    // 20 = -30.
    AxisOf(position, axis) = fromEnd ? -inset - size * (1.0f - pivot) : inset + size * pivot;
    // All four values are compared and stored together, so one Apply covers them and children
    // never see a half-changed rect.
    if (min == anchorMin_ && max == anchorMax_ && delta == sizeDelta_ && position == anchoredPosition_) {
        return;
    }
    anchorMin_ = min;
    anchorMax_ = max;
    sizeDelta_ = delta;
    anchoredPosition_ = position;
    Apply();
}

Rect RectTransform::ParentRect() const {
    if (const auto* p = dynamic_cast<const RectTransform*>(parent())) {
        return p->rect_;
    }
    return {};
}

Vector2 RectTransform::parentSize() const {
    return ParentRect().size();
}

// The point the anchored position is measured from, in the parent's space: the pivot picks a place
// between the two anchors. For a parent spanning x -100 to 100, anchors 0 and 1 and pivot 0.5, it
// is x = 0.
Vector2 RectTransform::AnchorReference() const {
    Rect parentRect = ParentRect();
    Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return parentRect.position() + Vector2::Scale(parentRect.size(), anchor);
}

// With a parent 200 wide, anchors 0.25 and 0.75, delta 10 and pivot 0.5, the width is 110 and the
// rect starts at x = -55. The local z is kept.
void RectTransform::Apply() {
    Rect parentRect = ParentRect();
    Vector2 size = Vector2::Scale(parentRect.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    Rect rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
    Vector2 position = AnchorReference() + anchoredPosition_;

    // While this is set OnTransformChanged returns at once, so the write below is not taken for an
    // outside move.
    applying_ = true;
    setLocalPosition({position.x, position.y, localPosition().z});
    applying_ = false;
    // The baseline against which OnTransformChanged later detects moves and a new parent.
    appliedLocalPosition_ = localPosition();
    appliedParent_ = parent();

    // Children are placed from this rect alone, so a change of position only needs no descent.
    if (rect == rect_) {
        return;
    }
    // Must be stored before the loop, because each child reads it through ParentRect.
    rect_ = rect;
    SceneVersion::Bump();
    for (Transform* child : children()) {
        if (auto* rt = dynamic_cast<RectTransform*>(child)) {
            rt->Apply();
        }
    }
}

void RectTransform::OnTransformChanged() {
    if (applying_) {
        return;
    }
    bool moved = localPosition() != appliedLocalPosition_;
    if (parent() != appliedParent_) {
        if (moved) {
            // The parent is already the new one here, so this expresses the current local position
            // in its terms and Apply then leaves the object where it is.
            anchoredPosition_ = localPosition().xy() - AnchorReference();
        }
        Apply();
        return;
    }
    if (moved) {
        // No Apply is needed: the object is already in place, and its rect does not depend on the
        // position.
        anchoredPosition_ = localPosition().xy() - AnchorReference();
        appliedLocalPosition_ = localPosition();
    }
}
