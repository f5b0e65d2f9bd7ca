// The spinner of the menu's loading overlay: turns its image 3 degrees about its own z
// axis every frame while the overlay is shown.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class LoadUI : public Component {
  public:
    static constexpr float kDegreesPerFrame = 3.0f;

    Ref<GameObject> load_go;
    // Frames counted in steps of 10; kept positive, which is all the turn direction needs.
    int x = 0;

    void Update() override;
};
