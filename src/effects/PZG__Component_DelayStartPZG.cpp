/*
 * Starts other controllers from a routine, so the triggering call returns without waiting for
 * them.
 */
#include "effects/PZG__Component_DelayStartPZG.h"

#include "effects/PZG_Base.h"

void PZG__Component_DelayStartPZG::ActiveStuff(GameObject* obj) {
    PZG__Componnet::ActiveStuff(obj);
    StartCoroutine(StartLater());
}

Routine PZG__Component_DelayStartPZG::StartLater() {
    co_await WaitForSeconds{delay};
    for (const Ref<PZG_Base>& controller : startPZG_Arr) {
        // Empty entries are skipped; those already started ignore the call.
        if (controller) {
            controller->PZG_Start();
        }
    }
}
