/*
 * Deactivates objects at once or from a routine.
 */
#include "effects/PZG__Component_Hide.h"

void PZG__Component_Hide::ActiveStuff(GameObject* obj) {
    PZG__Componnet::ActiveStuff(obj);
    if (hideGameobjs.empty()) {
        // The own object is stored in the list, so later calls find it there.
        hideGameobjs.emplace_back(gameObject());
    }
    if (delay <= 0.0f) {
        HideAll();
    } else if (gameObject()->activeInHierarchy()) {
        StartCoroutine(HideLater());
    }
}

void PZG__Component_Hide::HideAll() {
    for (const Ref<GameObject>& object : hideGameobjs) {
        if (object) {
            object->SetActive(false);
        }
    }
}

Routine PZG__Component_Hide::HideLater() {
    co_await WaitForSeconds{delay};
    // Checked again after the wait, since this object may have been deactivated meanwhile.
    if (gameObject()->activeInHierarchy()) {
        HideAll();
    }
}
