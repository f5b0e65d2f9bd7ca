/*
 * Turns canvas groups on and fades them in.
 */
#include "effects/PZG__Component_ShowCanvasGroup.h"

#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"

void PZG__Component_ShowCanvasGroup::ActiveStuff(GameObject* /*obj*/) {
    for (const Ref<CanvasGroup>& group : gameobjs) {
        if (!group) {
            continue;
        }
        // Input is enabled before the fade starts, so the group can be used while still partly
        // clear.
        group->setInteractable(true);
        if (blockRaycast) {
            group->setBlocksRaycasts(true);
        }
        UiTweens::Fade(group.get(), 1.0f, duration);
    }
}
