// Starts the listed controllers after `delay` seconds.
#pragma once

#include "effects/PZG__Componnet.h"
#include "platform/core/Ref.h"

#include <vector>

class PZG_Base;

class PZG__Component_DelayStartPZG : public PZG__Componnet {
  public:
    // Started in list order once the wait is over.
    std::vector<Ref<PZG_Base>> startPZG_Arr;
    float delay = 0.0f;

    void ActiveStuff(GameObject* obj) override;

  private:
    // Belongs to this effect, so deactivating its object cancels the start.
    Routine StartLater();
};
