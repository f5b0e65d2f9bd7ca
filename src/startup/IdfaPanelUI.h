// A further tracking panel of the start-up scenes: hidden when its scene starts.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class GameObject;

class IdfaPanelUI : public Component {
  public:
    Ref<GameObject> idfa_Panel;

    void Start() override;
};
