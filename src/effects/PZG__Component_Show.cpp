/*
 * Activates objects directly or from a routine that reads the list only after its wait, so entries
 * changed meanwhile count.
 */
#include "effects/PZG__Component_Show.h"

void PZG__Component_Show::ActiveStuff(GameObject* /*obj*/) {
    if (delay > 0.0f) {
        StartCoroutine(ShowLater());
    } else {
        ShowAll();
    }
}

void PZG__Component_Show::ShowAll() {
    for (const Ref<GameObject>& object : hideGameobjs) {
        if (object) {
            object->SetActive(true);
        }
    }
}

Routine PZG__Component_Show::ShowLater() {
    co_await WaitForSeconds{delay};
    ShowAll();
}
