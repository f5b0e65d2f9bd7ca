// Marks the bling switch of the colouring screen: the palette buttons show their bling
// mark while it is on, and the gesture gate keeps taps on it (and on its two child levels)
// away from the picture. Takes the toggle of its own object when it is created.
#pragma once

#include "data/VelSingleMono.h"
#include "platform/core/Ref.h"

class Toggle;

class BlingToggle : public VelSingleMono<BlingToggle> {
  public:
    Ref<Toggle> myToogle;

    void Awake() override;
    // The switch's state; off when the object has no toggle.
    bool isOn() const;
};
