/*
 * Switches the panel off in Start; with no panel set it does nothing.
 */
#include "startup/IdfaPanelUI.h"

#include "platform/core/GameObject.h"

void IdfaPanelUI::Start() {
    if (GameObject* panel = idfa_Panel.get()) {
        panel->SetActive(false);
    }
}
