// Ends the listed controllers: at once when `delay` is 0 or less, else after `delay` seconds.
#pragma once

#include "effects/PZG__Componnet.h"
#include "platform/core/Ref.h"

#include <vector>

class PZG_Base;

class PZG__Component_EndPZG : public PZG__Componnet {
  public:
    std::vector<Ref<PZG_Base>> endPZG_Arr;
    float delay = 0.0f;

    void ActiveStuff(GameObject* obj) override;

  private:
    void EndAll();
    Routine EndLater();
};
