/*
 * Passes a click on to onClick while the button is active and interactable.
 */
#include "platform/ui/Button.h"

void Button::OnPointerClick(PointerEventData& /*eventData*/) {
    if (IsActive() && IsInteractable()) {
        onClick.Invoke();
    }
}
