/*
 * Makes sure an effect has a controller to trigger it, and marks it as acted.
 */
#include "effects/PZG__Componnet.h"

#include "effects/PZG_Base.h"

void PZG__Componnet::Awake() {
    if (!GetComponent<PZG_Base>()) {
        gameObject()->AddComponent<PZG_Base>()->autoStart = true;
    }
}

void PZG__Componnet::ActiveStuff(GameObject* /*obj*/) {
    active = true;
}
