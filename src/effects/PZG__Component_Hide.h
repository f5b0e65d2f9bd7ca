// Hides the listed objects (its own object when the list is empty): at once when `delay` is
// 0 or less, else after `delay` seconds, and only while its own object is active.
#pragma once

#include "effects/PZG__Componnet.h"
#include "platform/core/Ref.h"

#include <vector>

class PZG__Component_Hide : public PZG__Componnet {
  public:
    std::vector<Ref<GameObject>> hideGameobjs;
    float delay = 0.0f;

    void ActiveStuff(GameObject* obj) override;

  private:
    void HideAll();
    Routine HideLater();
};
