// Makes the listed images clear (alpha 0) after `delay` seconds (at once when 0 or less).
#pragma once

#include "effects/PZG__Componnet.h"
#include "platform/core/Ref.h"

#include <vector>

class Image;

class PZG__Component_HideImage : public PZG__Componnet {
  public:
    float delay = 0.0f;
    std::vector<Ref<Image>> hideGameobjs;

    void ActiveStuff(GameObject* obj) override;

  private:
    void HideAll();
    Routine HideLater();
};
