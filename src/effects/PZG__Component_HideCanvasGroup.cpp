/*
 * Switches canvas groups off from a routine, so they keep their input and alpha until the wait
 * ends.
 */
#include "effects/PZG__Component_HideCanvasGroup.h"

#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"

void PZG__Component_HideCanvasGroup::ActiveStuff(GameObject* /*obj*/) {
    StartCoroutine(HideLater());
}

Routine PZG__Component_HideCanvasGroup::HideLater() {
    if (delay > 0.0f) {
        co_await WaitForSeconds{delay};
    } else {
        co_await NextFrame{};
    }
    for (const Ref<CanvasGroup>& group : gameobjs) {
        if (!group) {
            continue;
        }
        group->setInteractable(false);
        if (blockRaycast) {
            group->setBlocksRaycasts(false);
        }
        // A fade still running would raise the alpha again after it is set to 0.
        Tween::Kill(group.get());
        group->setAlpha(0.0f);
    }
}
