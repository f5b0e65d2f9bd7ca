/*
 * Works out a control's state from its own flag, its canvas groups and the press flag, and fades
 * the target graphic's tint to match. Update reruns ApplyTransition, which both advances a fade
 * and notices canvas group changes that no call announces.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/Time.h"
#include "platform/ui/CanvasWalker.h"
#include "platform/ui/Graphic.h"

void Selectable::setInteractable(bool interactable) {
    if (interactable != interactable_) {
        interactable_ = interactable;
        // An inactive control gets its colour at once instead of starting a fade.
        ApplyTransition(!isActiveAndEnabled());
    }
}

bool Selectable::IsInteractable() const {
    return interactable_ && gameObject() && CanvasWalker::StateOf(*gameObject()).interactable;
}

void Selectable::setTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    ApplyTransition(true);
}

// Disabled wins over a press that is still held.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    return pointerDown_ ? SelectionState::Pressed : SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& /*eventData*/) {
    if (IsInteractable()) {
        pointerDown_ = true;
        ApplyTransition(false);
    }
}

// Not tied to IsInteractable, so a control disabled during a press still lets go of it.
void Selectable::OnPointerUp(PointerEventData& /*eventData*/) {
    pointerDown_ = false;
    ApplyTransition(false);
}

void Selectable::Awake() {
    if (!targetGraphic_) {
        targetGraphic_ = GetComponent<Graphic>();
    }
}

void Selectable::OnEnable() {
    ApplyTransition(true);
}

void Selectable::OnDisable() {
    pointerDown_ = false;
    if (Graphic* g = targetGraphic_.get(); g && transition_ == Transition::ColorTint) {
        // Takes the tint off the graphic, so it does not keep a state colour while this component
        // is off.
        g->setTint(Color::white());
    }
}

void Selectable::Update() {
    ApplyTransition(false);
}

Color Selectable::StateColor(SelectionState state) const {
    Color c = state == SelectionState::Pressed    ? colors_.pressedColor
              : state == SelectionState::Disabled ? colors_.disabledColor
                                                  : colors_.normalColor;
    return c * colors_.colorMultiplier;
}

void Selectable::ApplyTransition(bool instant) {
    Graphic* g = targetGraphic_.get();
    if (!g || transition_ != Transition::ColorTint) {
        return;
    }
    SelectionState state = currentSelectionState();
    if (state != shownState_) {
        shownState_ = state;
        // Starting from the tint now on screen avoids a jump when the state changes in mid-fade.
        fadeFrom_ = g->tint();
        fadeElapsed_ = 0.0f;
    } else {
        fadeElapsed_ += Time::unscaledDeltaTime();
    }
    Color target = StateColor(state);
    if (instant || colors_.fadeDuration <= 0.0f || fadeElapsed_ >= colors_.fadeDuration) {
        g->setTint(target);
        return;
    }
    // With a fadeDuration of 0.1, 0.025 seconds elapsed shows a quarter of the way.
    g->setTint(Color::Lerp(fadeFrom_, target, fadeElapsed_ / colors_.fadeDuration));
}
