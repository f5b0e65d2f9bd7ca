#include "data/LoadUI.h"

#include "platform/core/GameObject.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Transform.h"

#include <limits>

void LoadUI::Update() {
    x = x > std::numeric_limits<int>::max() - 10 ? 10 : x + 10;
    if (!load_go) {
        return;
    }
    Transform* spinner = load_go->transform();
    // The axis (0, 0, x) with x > 0 is the object's own forward axis.
    spinner->setLocalRotation(spinner->localRotation() *
                              Quaternion::AngleAxis(kDegreesPerFrame, Vector3{0.0f, 0.0f, 1.0f}));
}
