/*
 * Flips an on/off state and keeps it in step with an optional group and a graphic. Clicks and both
 * setters end in Set, which stores the state, lets the group react, repaints and then reports. An
 * active toggle is registered with its group.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

void Toggle::setGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get(); old && old != group) {
        old->UnregisterToggle(this);
    }
    group_ = group;
    // Registering comes first: the group counts only registered toggles, so otherwise the last
    // other toggle would find none on and switch itself back on.
    if (group && IsActive()) {
        group->RegisterToggle(this);
        if (isOn_) {
            group->NotifyToggleOn(this, true);
        }
    }
}

void Toggle::setGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic_.get()) {
        g->setTint(Color(1.0f, 1.0f, 1.0f, isOn_ ? 1.0f : 0.0f));
    }
}

void Toggle::Set(bool on, bool sendCallback) {
    if (on == isOn_) {
        return;
    }
    isOn_ = on;
    ToggleGroup* group = group_.get();
    if (group && group->isActiveAndEnabled() && IsActive()) {
        // Switching off the only toggle that is on also lands here: isOn_ returns to true, and the
        // callback below reports true.
        if (isOn_ || (!group->AnyTogglesOn() && !group->allowSwitchOff())) {
            isOn_ = true;
            group->NotifyToggleOn(this, sendCallback);
        }
    }
    ShowGraphic();
    if (sendCallback) {
        onValueChanged.Invoke(isOn_);
    }
}

void Toggle::OnPointerClick(PointerEventData& /*eventData*/) {
    if (IsActive() && IsInteractable()) {
        setIsOn(!isOn_);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = group_.get()) {
        group->RegisterToggle(this);
        if (isOn_) {
            group->NotifyToggleOn(this, false);
        }
    }
    ShowGraphic();
}

// isOn_ and group_ are kept, so OnEnable can join the group again.
void Toggle::OnDisable() {
    if (ToggleGroup* group = group_.get()) {
        group->UnregisterToggle(this);
    }
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = group_.get()) {
        group->UnregisterToggle(this);
    }
}
