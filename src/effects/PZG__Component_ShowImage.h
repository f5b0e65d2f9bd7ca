// Shows images (the one on its own object when the list is empty) after `delay` seconds:
// enables each and brings its alpha to 1, at once or, when `fade` is above 0, from 0 over
// `fade` seconds. The colour channels stay as they are.
#pragma once

#include "effects/PZG__Componnet.h"
#include "platform/core/Ref.h"

#include <vector>

class Image;

class PZG__Component_ShowImage : public PZG__Componnet {
  public:
    float fade = 0.0f;
    float delay = 0.0f;
    std::vector<Ref<Image>> hideGameobjs;

    void ActiveStuff(GameObject* obj) override;

  private:
    void ShowAll();
    Routine ShowLater();
};
