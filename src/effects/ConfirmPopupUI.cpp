/*
 * Keeps one pending answer while the popup is open; a new question replaces it, and both buttons
 * clear it.
 */
#include "effects/ConfirmPopupUI.h"

#include "platform/core/GameObject.h"

void ConfirmPopupUI::Ask(std::function<void()> onConfirm) {
    onConfirm_ = std::move(onConfirm);
    gameObject()->SetActive(true);
}

bool ConfirmPopupUI::IsOpen() const {
    return gameObject()->activeInHierarchy();
}

void ConfirmPopupUI::OnClickConfirm() {
    // Taken out before the call, so a handler that asks again does not lose its new question.
    std::function<void()> confirmed = std::move(onConfirm_);
    onConfirm_ = nullptr;
    gameObject()->SetActive(false);
    if (confirmed) {
        confirmed();
    }
}

void ConfirmPopupUI::OnClickCancel() {
    onConfirm_ = nullptr;
    gameObject()->SetActive(false);
}
