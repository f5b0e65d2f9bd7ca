// Shows the listed objects that still exist, after `delay` seconds when it is above 0.
#pragma once

#include "effects/PZG__Componnet.h"
#include "platform/core/Ref.h"

#include <vector>

class PZG__Component_Show : public PZG__Componnet {
  public:
    std::vector<Ref<GameObject>> hideGameobjs;
    float delay = 0.0f;

    void ActiveStuff(GameObject* obj) override;

  private:
    void ShowAll();
    Routine ShowLater();
};
