/*
 * Ends other controllers, either inside the triggering call or from a routine.
 */
#include "effects/PZG__Component_EndPZG.h"

#include "effects/PZG_Base.h"

void PZG__Component_EndPZG::ActiveStuff(GameObject* obj) {
    PZG__Componnet::ActiveStuff(obj);
    if (delay > 0.0f) {
        StartCoroutine(EndLater());
    } else {
        // Without a delay, the end effects of the listed controllers run before this call returns.
        EndAll();
    }
}

void PZG__Component_EndPZG::EndAll() {
    for (const Ref<PZG_Base>& controller : endPZG_Arr) {
        if (controller) {
            controller->PZG_End();
        }
    }
}

Routine PZG__Component_EndPZG::EndLater() {
    co_await WaitForSeconds{delay};
    EndAll();
}
