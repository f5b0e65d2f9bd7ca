/*
 * Passes a start on to other controllers within the same call, in list order.
 */
#include "effects/PZG__Component_StartPZG.h"

#include "effects/PZG_Base.h"

void PZG__Component_StartPZG::ActiveStuff(GameObject* /*obj*/) {
    for (const Ref<PZG_Base>& controller : startPZG_Arr) {
        if (controller) {
            controller->PZG_Start();
        }
    }
}
