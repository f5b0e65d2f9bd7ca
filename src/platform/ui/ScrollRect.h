// A view that the finger drags its content through, horizontally and/or vertically, with
// the engine's feel: after a release the content glides on (inertia, slowing by
// decelerationRate per second) and, with elastic movement, can be pulled past its edges
// (rubber band) and springs back in `elasticity` seconds; clamped movement stops at the
// edges. normalizedPosition is (0..1, 0..1): horizontal 0 shows the first part and 1 the
// last; vertical 1 shows the top and 0 the end. onValueChanged reports it whenever the
// content or the view moved or resized. Drag and scroll handlers are virtual so a list can
// add to them or pass a drag on to a parent list. Leaves out scrollbars.
#pragma once

#include "platform/core/Action.h"
#include "platform/core/Rect.h"
#include "platform/core/Ref.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/UIBehaviour.h"

class RectTransform;

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Action<Vector2> onValueChanged;

    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* content) { content_ = content; }
    // The visible area; null means the ScrollRect's own rect.
    RectTransform* viewport() const { return viewport_.get(); }
    void setViewport(RectTransform* viewport) { viewport_ = viewport; }
    RectTransform* viewRect() const;

    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void setVertical(bool on) { vertical_ = on; }
    MovementType movementType() const { return movementType_; }
    void setMovementType(MovementType type) { movementType_ = type; }
    // Seconds the content takes to spring back when pulled past an edge.
    float elasticity() const { return elasticity_; }
    void setElasticity(float seconds) { elasticity_ = seconds; }
    bool inertia() const { return inertia_; }
    void setInertia(bool on) { inertia_ = on; }
    // The share of the velocity kept after one second.
    float decelerationRate() const { return decelerationRate_; }
    void setDecelerationRate(float rate) { decelerationRate_ = rate; }
    float scrollSensitivity() const { return scrollSensitivity_; }
    void setScrollSensitivity(float s) { scrollSensitivity_ = s; }

    // Layout units per second.
    Vector2 velocity() const { return velocity_; }
    void setVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = Vector2::zero(); }
    bool isDragging() const { return dragging_; }

    Vector2 normalizedPosition() const;
    void setNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    // The view's rect and the content's bounds in the view's space, as of the last update.
    Rect viewBounds() const { return viewBounds_; }
    Rect contentBounds() const { return contentBounds_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    const char* TypeName() const override { return "ScrollRect"; }

    // How far a pull of `overStretching` past an edge moves the content in a view of that size.
    static float RubberDelta(float overStretching, float viewSize);
    // The engine's critically damped spring towards a target.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

  protected:
    virtual void SetContentAnchoredPosition(Vector2 position);
    virtual void SetNormalizedPosition(float value, int axis);
    void UpdateBounds() const;
    // The move that would bring the content back inside the view after moving by delta.
    Vector2 CalculateOffset(Vector2 delta) const;
    // Brings the canvas's layout up to date before bounds are read.
    void EnsureLayoutHasRebuilt() const;

  private:
    Rect ContentBoundsInView() const;
    void UpdatePrevData();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1.0f;

    Vector2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    mutable Rect viewBounds_;
    mutable Rect contentBounds_;
    Rect prevViewBounds_;
    Rect prevContentBounds_;
    Vector2 prevPosition_;
    bool hasPrevData_ = false;
};
