// Shows canvas groups at once: interactable, blocking raycasts when `blockRaycast`, and
// fading to alpha 1 over `duration` seconds.
#pragma once

#include "effects/PZG__Componnet.h"
#include "platform/core/Ref.h"

#include <vector>

class CanvasGroup;

class PZG__Component_ShowCanvasGroup : public PZG__Componnet {
  public:
    bool blockRaycast = false;
    float duration = 0.0f;
    std::vector<Ref<CanvasGroup>> gameobjs;

    void ActiveStuff(GameObject* obj) override;
};
