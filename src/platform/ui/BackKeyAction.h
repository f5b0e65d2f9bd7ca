// What the back key does on a screen, a panel or a popup, the way a Button's onClick says
// what a click does: while its object is active and every canvas group above it is shown
// (blocking raycasts, as a shown screen does even while it fades in), the back key raises
// onBack and goes no further down.
// With no subscriber it only keeps the press from the screens below (a loading overlay).
#pragma once

#include "platform/core/Action.h"
#include "platform/ui/BackKeyListener.h"
#include "platform/ui/UIBehaviour.h"

class BackKeyAction : public UIBehaviour, public BackKeyListener {
  public:
    Action<> onBack;

    // Shown: active, and no canvas group above it letting touches through.
    bool IsShown() const;

    bool OnBackKey() override;
    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "BackKeyAction"; }
};
