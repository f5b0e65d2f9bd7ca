// Keeps at most one of its toggles on (the last one turned on wins). Without
// allowSwitchOff one toggle always stays on: the group turns its first toggle on when it
// starts with none, and a click on the toggle that is on leaves it on.
#pragma once

#include "platform/ui/UIBehaviour.h"

#include <vector>

class Toggle;

class ToggleGroup : public UIBehaviour {
  public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void setAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns every other toggle of the group off (with or without their callbacks).
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // Switches every toggle off, even without allowSwitchOff.
    void SetAllTogglesOff(bool sendCallback = true);
    // At most one on, and one on unless switching off is allowed.
    void EnsureValidState();

    const std::vector<Toggle*>& toggles() const { return toggles_; }

    void Start() override;
    void OnEnable() override;

    const char* TypeName() const override { return "ToggleGroup"; }

  private:
    bool allowSwitchOff_ = false;
    std::vector<Toggle*> toggles_;
};
