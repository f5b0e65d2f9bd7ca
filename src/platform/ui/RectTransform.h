// The placement of a user-interface object inside its parent's rectangle, with the layout
// rules of the engine the game was designed for: anchors (fractions of the parent's rect),
// a pivot, the pivot's position from the anchors, and a size delta over the anchored span.
// The rect and the local position follow the parent's size at once when it changes.
// Leaves out: driven-property bookkeeping and the editor's keep-in-place adjustments.
#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector2.h"

#include <array>

class RectTransform : public Transform {
  public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;
    ~RectTransform() override = default;

    Vector2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vector2 value);
    // Both anchors at once (one layout pass instead of two).
    void setAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return pivot_; }
    void setPivot(Vector2 value);
    // Where the pivot sits relative to the anchors' reference point.
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(Vector2 value);
    // The size minus the anchored span of the parent (the size itself when both anchors meet).
    Vector2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vector2 value);
    // The lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vector2 offsetMin() const;
    void setOffsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void setOffsetMax(Vector2 value);

    // The rectangle in this object's own space: the pivot is the origin.
    Rect rect() const { return rect_; }
    // Corners in world space (for screen-space canvases: screen pixels, origin bottom-left),
    // in the order bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;
    // The axis-aligned bounds of the world corners.
    Rect worldRect() const;

    // Makes the rect `size` long along the axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rect to one edge of the parent, `inset` from it, `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // The parent's rect size (zero when the parent is not a RectTransform).
    Vector2 parentSize() const;

    const char* TypeName() const { return "RectTransform"; }

  protected:
    // A move of the local position from outside (tweens, setPosition) moves the anchored
    // position with it. After a re-parent that kept the local position the layout values
    // are kept; when the world position was kept, the anchored position follows it.
    void OnTransformChanged() override;

  private:
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    // Recomputes the rect and the local position; children follow when the rect changed.
    void Apply();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    Rect rect_{-50.0f, -50.0f, 100.0f, 100.0f};
    bool applying_ = false;
    Vector3 appliedLocalPosition_;
    const Transform* appliedParent_ = nullptr;
};
