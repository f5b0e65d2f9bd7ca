// Hides canvas groups after `delay` seconds (the next frame when 0): no longer
// interactable, no longer blocking raycasts when `blockRaycast`, and clear.
#pragma once

#include "effects/PZG__Componnet.h"
#include "platform/core/Ref.h"

#include <vector>

class CanvasGroup;

class PZG__Component_HideCanvasGroup : public PZG__Componnet {
  public:
    bool blockRaycast = false;
    float delay = 0.0f;
    std::vector<Ref<CanvasGroup>> gameobjs;

    void ActiveStuff(GameObject* obj) override;

  private:
    Routine HideLater();
};
