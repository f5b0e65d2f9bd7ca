/*
 * Moves a content rect under a view by changing its anchoredPosition, driven by drags, wheel
 * steps, leftover velocity and normalized positions. UpdateBounds measures view and content in the
 * view's space, and CalculateOffset turns those cached bounds into the correction that closes a
 * gap at an edge. Bounds must therefore be fresh before an offset is taken, which is why the
 * handlers refresh them first. A drag places the content directly while LateUpdate measures its
 * speed; after the release LateUpdate spends that speed on gliding or springing back, then reports
 * changes.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Gives a reference, so callers can write one component chosen by axis number: 0 is x, anything
// else y.
float& AxisOf(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float AxisOf(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Min(const Rect& r, int axis) {
    return axis == 0 ? r.xMin() : r.yMin();
}
float Size(const Rect& r, int axis) {
    return axis == 0 ? r.width : r.height;
}

// Content smaller than the view counts as the view's size, placed by the content's pivot.
Rect AdjustedToView(const Rect& view, Vector2 pivot, Rect content) {
    Vector2 size = content.size();
    Vector2 centre = content.center();
    Vector2 excess = view.size() - size;
    if (excess.x > 0.0f) {
        centre.x -= excess.x * (pivot.x - 0.5f);
        size.x = view.width;
    }
    if (excess.y > 0.0f) {
        centre.y -= excess.y * (pivot.y - 0.5f);
        size.y = view.height;
    }
    return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}
} // namespace

RectTransform* ScrollRect::viewRect() const {
    RectTransform* view = viewport_.get();
    return view ? view : rectTransform();
}

// The result grows ever more slowly and stays below viewSize, keeping the sign of the pull. In a
// view of 100, a pull of 100 gives (1 - 1 / 1.55) * 100, about 35.5. An empty view gives 0, which
// also avoids the division.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    float sign = overStretching < 0.0f ? -1.0f : 1.0f;
    return (1.0f - (1.0f / ((std::fabs(overStretching) * 0.55f / viewSize) + 1.0f))) * viewSize * sign;
}

float ScrollRect::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                             float deltaTime) {
    // Keeps omega finite when the smooth time is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // The step went past the target, so land exactly on it; the velocity then comes out as 0 and
    // the spring does not swing back. deltaTime must not be 0 here.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = (output - originalTo) / deltaTime;
    }
    return output;
}

// The walk up the parents keeps overwriting root, so the topmost canvas wins over nested ones.
// Without an active canvas nothing is rebuilt.
void ScrollRect::EnsureLayoutHasRebuilt() const {
    Canvas* root = nullptr;
    for (const GameObject* g = gameObject(); g; g = g->ParentObject()) {
        if (auto* c = g->GetComponent<Canvas>()) {
            root = c;
        }
    }
    if (root && root->isActiveAndEnabled()) {
        root->UpdateIfChanged();
    }
}

Rect ScrollRect::ContentBoundsInView() const {
    RectTransform* view = viewRect();
    RectTransform* content = content_.get();
    if (!view || !content) {
        return {};
    }
    // Goes from content space through world space to view space, so scale and rotation between the
    // two are included.
    Matrix4x4 toView = view->worldToLocalMatrix() * content->localToWorldMatrix();
    float x0 = std::numeric_limits<float>::max();
    float y0 = x0;
    float x1 = -x0;
    float y1 = -x0;
    // With rotation any corner can be the extreme one, so the box is taken over the corners after
    // they are transformed.
    for (const Vector3& corner : content->GetLocalCorners()) {
        Vector3 p = toView.MultiplyPoint3x4(corner);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

// Const, with mutable bounds, so that the normalized position getters can refresh them before
// reading.
void ScrollRect::UpdateBounds() const {
    RectTransform* view = viewRect();
    viewBounds_ = view ? view->rect() : Rect{};
    if (!content_) {
        contentBounds_ = {};
        return;
    }
    contentBounds_ = AdjustedToView(viewBounds_, content_->pivot(), ContentBoundsInView());
}

// Works on the bounds from the last UpdateBounds, moved by delta in thought only. View 0..100,
// content -20..180 and delta x 30 put the content's left edge at 10, so the offset is -10. Gaps
// within 0.001 count as closed, so rounding does not start a correction. Unrestricted movement and
// switched-off axes get 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) {
        return offset;
    }
    Rect c = contentBounds_;
    if (horizontal_) {
        float minOffset = viewBounds_.xMin() - (c.xMin() + delta.x);
        float maxOffset = viewBounds_.xMax() - (c.xMax() + delta.x);
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (vertical_) {
        float minOffset = viewBounds_.yMin() - (c.yMin() + delta.y);
        float maxOffset = viewBounds_.yMax() - (c.yMax() + delta.y);
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

// A switched-off axis keeps its present coordinate whatever the caller asks for. The bounds are
// refreshed after a real move, so LateUpdate compares and reports the new place.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.get();
    if (!content) {
        return;
    }
    Vector2 current = content->anchoredPosition();
    if (!horizontal_) {
        position.x = current.x;
    }
    if (!vertical_) {
        position.y = current.y;
    }
    if (position != current) {
        content->setAnchoredPosition(position);
        UpdateBounds();
    }
}

float ScrollRect::horizontalNormalizedPosition() const {
    UpdateBounds();
    float hidden = contentBounds_.width - viewBounds_.width;
    // Nothing is hidden, so there is no range to divide by; the answer is just 0 or 1, depending
    // on whether the content starts before the view.
    if (hidden <= 0.0f || Mathf::Approximately(contentBounds_.width, viewBounds_.width)) {
        return viewBounds_.xMin() > contentBounds_.xMin() ? 1.0f : 0.0f;
    }
    // View 0..100 over content -50..150 hides 100 and has 50 before the view, giving 0.5.
    return (viewBounds_.xMin() - contentBounds_.xMin()) / hidden;
}

float ScrollRect::verticalNormalizedPosition() const {
    UpdateBounds();
    float hidden = contentBounds_.height - viewBounds_.height;
    if (hidden <= 0.0f || Mathf::Approximately(contentBounds_.height, viewBounds_.height)) {
        return viewBounds_.yMin() > contentBounds_.yMin() ? 1.0f : 0.0f;
    }
    return (viewBounds_.yMin() - contentBounds_.yMin()) / hidden;
}

Vector2 ScrollRect::normalizedPosition() const {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

void ScrollRect::setNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

// Writes anchoredPosition itself instead of going through SetContentAnchoredPosition, so the
// horizontal_ and vertical_ switches do not hold it back. The value is not clamped here.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = content_.get();
    if (!content) {
        return;
    }
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    float hidden = Size(contentBounds_, axis) - Size(viewBounds_, axis);
    // The inverse of the getters: value 0.5 with 100 hidden and the view starting at 0 puts the
    // content's start at -50. The distance from its present start is then added to the anchored
    // position.
    float contentMin = Min(viewBounds_, axis) - value * hidden;
    Vector2 position = content->anchoredPosition();
    float target = AxisOf(position, axis) + contentMin - Min(contentBounds_, axis);
    // Moves of 0.01 or less are skipped and leave the velocity alone; a real jump stops the glide
    // on this axis.
    if (std::fabs(AxisOf(position, axis) - target) > 0.01f) {
        AxisOf(position, axis) = target;
        content->setAnchoredPosition(position);
        AxisOf(velocity_, axis) = 0.0f;
        UpdateBounds();
    }
}

// Ends a running glide, so its speed does not leak into the drag that may follow.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*eventData*/) {
    velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* view = viewRect();
    if (!IsActive() || !content_ || !view) {
        return;
    }
    UpdateBounds();
    // The conversion leaves its output untouched on failure, so zero becomes the start point then.
    pointerStartLocalCursor_ = Vector2::zero();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position,
                                                             pointerStartLocalCursor_);
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* view = viewRect();
    if (!dragging_ || !IsActive() || !content_ || !view) {
        return;
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, local)) {
        return;
    }
    UpdateBounds();
    // Measured from the start of the drag rather than from the last event, so edge corrections do
    // not add up from one event to the next. View-space distance is used as anchored distance,
    // which takes the content's parent to have the view's scale and orientation.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
    Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    // Brings the content back to the edge. Elastic movement then lets it out again by the damped
    // amount: 100 past the edge of a view of 100 ends about 35.5 past it.
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        if (offset.x != 0.0f) {
            position.x -= RubberDelta(offset.x, viewBounds_.width);
        }
        if (offset.y != 0.0f) {
            position.y -= RubberDelta(offset.y, viewBounds_.height);
        }
    }
    SetContentAnchoredPosition(position);
}

// velocity_ is kept, so LateUpdate can carry on with the speed of the drag.
void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/) {
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActive() || !content_) {
        return;
    }
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    // Wheel up moves towards the top: content goes down.
    delta.y *= -1.0f;
    // With a single axis enabled, the stronger wheel component drives it, so a sideways wheel can
    // still scroll a vertical list.
    if (vertical_ && !horizontal_) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) {
            delta.y = delta.x;
        }
        delta.x = 0.0f;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) {
            delta.x = delta.y;
        }
        delta.y = 0.0f;
    }
    if (eventData.IsScrolling()) {
        scrolling_ = true;
    }
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
    // Only clamped movement is corrected here; elastic content may pass the edge and is pulled
    // back by LateUpdate.
    if (movementType_ == MovementType::Clamped) {
        position += CalculateOffset(position - content_->anchoredPosition());
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEnable() {
    // Makes the next LateUpdate take a new baseline, so changes made while disabled are not
    // reported as movement.
    hasPrevData_ = false;
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    scrolling_ = false;
    velocity_ = Vector2::zero();
}

// Copes with missing content, since a listener called just before may have cleared it.
void ScrollRect::UpdatePrevData() {
    prevPosition_ = content_ ? content_->anchoredPosition() : Vector2::zero();
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    hasPrevData_ = true;
}

// The order matters: layout and bounds first, then movement, then the speed measurement, and last
// the comparison with the previous state. Unscaled time keeps the motion independent of the time
// scale.
void ScrollRect::LateUpdate() {
    RectTransform* content = content_.get();
    if (!content) {
        return;
    }
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero());
    if (!hasPrevData_) {
        UpdatePrevData();
    }
    // The spring and the drag speed both divide by dt, so a frame without elapsed time skips them.
    if (dt > 0.0f) {
        if (!dragging_ && (offset != Vector2::zero() || velocity_ != Vector2::zero())) {
            Vector2 position = content->anchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                float& v = AxisOf(velocity_, axis);
                if (movementType_ == MovementType::Elastic && AxisOf(offset, axis) != 0.0f) {
                    float speed = v;
                    // A wheel step in this frame makes the spring three times slower, so it
                    // resists the wheel less.
                    float smoothTime = scrolling_ ? elasticity_ * 3.0f : elasticity_;
                    float current = AxisOf(content->anchoredPosition(), axis);
                    AxisOf(position, axis) =
                        SmoothDamp(current, current + AxisOf(offset, axis), speed, smoothTime, dt);
                    v = std::fabs(speed) < 1.0f ? 0.0f : speed;
                } else if (inertia_) {
                    // Raising the rate to dt makes the slowing independent of frame rate: with
                    // 0.135, a speed of 1000 becomes about 819 after 0.1 seconds and 135 after a
                    // full second. Speeds under 1 are cut to 0, or the glide would creep on.
                    v *= std::pow(decelerationRate_, dt);
                    if (std::fabs(v) < 1.0f) {
                        v = 0.0f;
                    }
                    AxisOf(position, axis) += v * dt;
                } else {
                    v = 0.0f;
                }
            }
            if (movementType_ == MovementType::Clamped) {
                position += CalculateOffset(position - content->anchoredPosition());
            }
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia_) {
            Vector2 moved = (content->anchoredPosition() - prevPosition_) / dt;
            // Blends towards the measured speed, so one uneven frame does not decide the glide: a
            // dt of 0.02 takes 20 percent of the new value, and from 0.1 seconds on it is taken
            // whole.
            velocity_ = velocity_ + (moved - velocity_) * std::min(dt * 10.0f, 1.0f);
        }
    }
    if (!(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        content->anchoredPosition() != prevPosition_) {
        // The baseline is stored after the listeners have run, so it includes where they left the
        // content.
        onValueChanged.Invoke(normalizedPosition());
        UpdatePrevData();
    }
    scrolling_ = false;
}
