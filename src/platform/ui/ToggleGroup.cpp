/*
 * Holds the registered toggles and corrects their states through the toggles' own setters. Those
 * setters call back into AnyTogglesOn and NotifyToggleOn, so the toggle that wins must already be
 * on before the others are switched off. The list holds raw pointers, which Toggle takes out in
 * OnDisable and OnDestroy.
 */
#include "platform/ui/ToggleGroup.h"

#include "platform/ui/Toggle.h"

#include <algorithm>

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) {
        toggles_.push_back(toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), toggle), toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Loops over a copy because callbacks run by the setters may register or unregister toggles.
    std::vector<Toggle*> others = toggles_;
    for (Toggle* other : others) {
        if (other == toggle) {
            continue;
        }
        if (sendCallback) {
            other->setIsOn(false);
        } else {
            other->SetIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    std::copy_if(toggles_.begin(), toggles_.end(), std::back_inserter(on),
                 [](const Toggle* t) { return t->isOn(); });
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool allow = allowSwitchOff_;
    // Without this, the last toggle to go off would find no other on and turn itself on again.
    allowSwitchOff_ = true;
    std::vector<Toggle*> all = toggles_;
    for (Toggle* t : all) {
        if (sendCallback) {
            t->setIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff_ = allow;
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles_.empty()) {
        toggles_.front()->setIsOn(true);
        NotifyToggleOn(toggles_.front());
    }
    std::vector<Toggle*> on = ActiveToggles();
    // The earliest registered toggle that is on stays on: of A, B and C, only B and C go off.
    for (size_t i = 1; i < on.size(); ++i) {
        on[i]->setIsOn(false);
    }
}

// Toggles may have registered since OnEnable, when an empty list left nothing to correct.
void ToggleGroup::Start() {
    EnsureValidState();
}

void ToggleGroup::OnEnable() {
    EnsureValidState();
}
