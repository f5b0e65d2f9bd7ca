// An on/off control: a click flips isOn while it is interactable, onValueChanged reports
// every set (also a set that a group forces back on), and the graphic (a checkmark) shows
// while it is on. In a ToggleGroup, turning one on turns the others off; a group that does
// not allow switching off keeps its last toggle on (the click still reports true).
#pragma once

#include "platform/core/Action.h"
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    Action<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* group);
    Graphic* graphic() const { return graphic_.get(); }
    void setGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    const char* TypeName() const override { return "Toggle"; }

  private:
    friend class ToggleGroup;
    void Set(bool on, bool sendCallback);
    void ShowGraphic();

    bool isOn_ = true;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
};
