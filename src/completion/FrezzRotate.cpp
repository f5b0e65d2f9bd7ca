/*
 * Update clears the object's rotation, then gives it only a roll, which RollFor derives from the
 * parent's z angle.
 */
#include "completion/FrezzRotate.h"

#include "platform/core/Quaternion.h"
#include "platform/core/Transform.h"

#include <cmath>

namespace {

// The roll shown for a parent's roll (degrees, 0 to 360).
float RollFor(float parentRoll) {
    float z = parentRoll;
    while (z < -180.0f) {
        z += 360.0f;
    }
    float turned = std::fmod(z, 360.0f);
    // Past 90 degrees the roll is mirrored: 120 gives 60, 180 gives 0 and 200 gives -20.
    if (turned > 90.0f && turned < 270.0f) {
        z = 180.0f - z;
    }
    return z;
}

} // namespace

void FrezzRotate::Update() {
    Transform* parent = transform()->parent();
    if (!parent) {
        return;
    }
    transform()->setRotation(Quaternion::identity());
    Vector3 own = transform()->eulerAngles();
    transform()->setEulerAngles({own.x, own.y, RollFor(parent->eulerAngles().z)});
}
