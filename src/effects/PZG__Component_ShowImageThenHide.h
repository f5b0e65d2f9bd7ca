// Flashes the listed images: enables them at alpha 1 and makes them clear `hideTime`
// seconds later (they stay enabled). Acting again restarts the flash.
#pragma once

#include "effects/PZG__Componnet.h"
#include "platform/core/Ref.h"

#include <vector>

class Image;

class PZG__Component_ShowImageThenHide : public PZG__Componnet {
  public:
    float hideTime = 0.3f;
    std::vector<Ref<Image>> hideGameobjs;

    void ActiveStuff(GameObject* obj) override;

  private:
    Routine Flash();
    RoutineHandle running_ = 0;
};
