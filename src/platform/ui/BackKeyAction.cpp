/*
 * Lets an object answer the back key while it is shown: enabling joins the BackKey listeners,
 * disabling leaves them, and each press is checked against the hierarchy when it arrives.
 */
#include "platform/ui/BackKeyAction.h"

#include "platform/core/GameObject.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/CanvasGroup.h"

bool BackKeyAction::IsShown() const {
    if (!isActiveAndEnabled()) {
        return false;
    }
    // Starts at its own object, so a canvas group beside this component counts as well as those
    // above.
    for (const GameObject* g = gameObject(); g; g = g->ParentObject()) {
        const auto* group = g->GetComponent<CanvasGroup>();
        if (group && !group->blocksRaycasts()) {
            return false;
        }
    }
    return true;
}

bool BackKeyAction::OnBackKey() {
    if (!IsShown()) {
        return false;
    }
    onBack.Invoke();
    return true;
}

void BackKeyAction::OnEnable() {
    BackKey::Listen(*this, *this);
}

void BackKeyAction::OnDisable() {
    BackKey::StopListening(*this);
}
