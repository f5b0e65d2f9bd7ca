/*
 * Keeps a number within a range and shows it through the anchors of the fill and handle rects.
 * Pointer input becomes a 0..1 position along the slider, then a value, and goes through Set,
 * which clamps, stores, redraws and notifies. Setters that alter the range or the direction redraw
 * by themselves, since the picture can change while the value does not.
 */
#include "platform/ui/Slider.h"

#include "platform/core/Mathf.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

void Slider::setMinValue(float value) {
    minValue_ = value;
    Set(value_, true);
    // Set returns early when the value still fits, yet its share of the range has changed, so the
    // redraw is needed here.
    UpdateVisuals();
}

void Slider::setMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::setWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::setDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

// Sorting the limits lets minValue_ be above maxValue_, which clamping would otherwise not handle.
float Slider::ClampValue(float value) const {
    float v = Mathf::Clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float value, bool sendCallback) {
    float v = ClampValue(value);
    // An unchanged value causes no callback, so a listener that sets the same value again does not
    // loop.
    if (v == value_) {
        return;
    }
    value_ = v;
    // Drawn before the callback, so listeners find the rects already in place.
    UpdateVisuals();
    if (sendCallback) {
        onValueChanged.Invoke(v);
    }
}

float Slider::normalizedValue() const {
    // A range without width has no share to work out, so it counts as 0.
    return Mathf::Approximately(minValue_, maxValue_) ? 0.0f
                                                      : Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::setNormalizedValue(float value) {
    setValue(Mathf::Lerp(minValue_, maxValue_, value));
}

int Slider::axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Slider::setFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::setHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

// Anchors are fractions of the parent rect, so no sizes are needed. At 0.25 from right to left,
// shown is 0.75: the fill spans 0.75..1 and the handle sits at 0.75.
void Slider::UpdateVisuals() {
    float n = normalizedValue();
    float shown = reversed() ? 1.0f - n : n;
    if (RectTransform* fill = fillRect_.get()) {
        Vector2 min = Vector2::zero();
        Vector2 max = Vector2::one();
        if (reversed()) {
            (axis() == 0 ? min.x : min.y) = shown;
        } else {
            (axis() == 0 ? max.x : max.y) = shown;
        }
        fill->setAnchors(min, max);
    }
    if (RectTransform* handle = handleRect_.get()) {
        Vector2 min = Vector2::zero();
        Vector2 max = Vector2::one();
        (axis() == 0 ? min.x : min.y) = shown;
        (axis() == 0 ? max.x : max.y) = shown;
        handle->setAnchors(min, max);
    }
}

// Measures in the parent of the handle, or else of the fill, because their anchors refer to that
// rect; this puts the handle under the pointer. The slider's own rect is the last resort.
void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* area = nullptr;
    if (RectTransform* handle = handleRect_.get()) {
        area = dynamic_cast<RectTransform*>(handle->parent());
    }
    if (!area) {
        if (RectTransform* fill = fillRect_.get()) {
            area = dynamic_cast<RectTransform*>(fill->parent());
        }
    }
    if (!area) {
        area = rectTransform();
    }
    Vector2 local;
    if (!area ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position, local)) {
        return;
    }
    Rect r = area->rect();
    float size = axis() == 0 ? r.width : r.height;
    // An area without length would mean dividing by zero.
    if (size <= 0.0f) {
        return;
    }
    // Local x 25 in an area from -50 with width 100 gives 0.75, or 0.25 when reversed. Pointers
    // beyond the ends stay at 0 or 1.
    float t = Mathf::Clamp01(((axis() == 0 ? local.x - r.xMin() : local.y - r.yMin())) / size);
    setNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!IsActive() || !IsInteractable()) {
        return;
    }
    // The base records the press and starts the tint; the value then jumps to the pointer without
    // waiting for a drag.
    Selectable::OnPointerDown(eventData);
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsActive() && IsInteractable()) {
        UpdateDrag(eventData);
    }
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the stored value within the limits without telling listeners.
    Set(value_, false);
    UpdateVisuals();
}
