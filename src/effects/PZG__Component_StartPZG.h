// Starts the listed controllers at once.
#pragma once

#include "effects/PZG__Componnet.h"
#include "platform/core/Ref.h"

#include <vector>

class PZG_Base;

class PZG__Component_StartPZG : public PZG__Componnet {
  public:
    std::vector<Ref<PZG_Base>> startPZG_Arr;

    void ActiveStuff(GameObject* obj) override;
};
