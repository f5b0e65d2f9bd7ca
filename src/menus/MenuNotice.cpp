/*
 * Shows a text and hides it again through a timed coroutine.
 */
#include "menus/MenuNotice.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

void MenuNotice::Show(const std::string& text) {
    if (label) {
        label->setText(text);
    }
    gameObject()->SetActive(true);
    // Drops the previous notice's timer, which would otherwise hide this one early.
    StopAllCoroutines();
    StartCoroutine(HideLater());
}

Routine MenuNotice::HideLater() {
    co_await WaitForSeconds{kShowSeconds};
    gameObject()->SetActive(false);
}
