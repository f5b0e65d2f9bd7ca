/*
 * Copies the parent's x angle into this object's z; without a parent nothing changes.
 */
#include "completion/FrezzRotateZ.h"

#include "platform/core/Transform.h"

void FrezzRotateZ::Update() {
    Transform* parent = transform()->parent();
    if (!parent) {
        return;
    }
    Vector3 own = transform()->eulerAngles();
    transform()->setEulerAngles({own.x, own.y, parent->eulerAngles().x});
}
