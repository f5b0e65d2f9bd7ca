// A value between minValue and maxValue (whole numbers when asked) set by pressing or
// dragging along the slider (the drag starts at once, without a threshold), shown by
// stretching the fill rect to the value and placing the handle rect at it.
#pragma once

#include "platform/core/Action.h"
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Action<float> onValueChanged;

    float minValue() const { return minValue_; }
    void setMinValue(float value);
    float maxValue() const { return maxValue_; }
    void setMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool whole);
    Direction direction() const { return direction_; }
    void setDirection(Direction direction);

    float value() const { return value_; }
    void setValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float normalizedValue() const;
    void setNormalizedValue(float value);

    RectTransform* fillRect() const { return fillRect_.get(); }
    void setFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void setHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnEnable() override;

    const char* TypeName() const override { return "Slider"; }

  private:
    void Set(float value, bool sendCallback);
    float ClampValue(float value) const;
    int axis() const;
    bool reversed() const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    float value_ = 0.0f;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
};
