// Base of the controls (Button, Toggle, Slider, InputField): whether the control can be
// used (its own flag and every canvas group above it), whether the finger is down on it,
// and the colour transition of its target graphic between normal, pressed and disabled.
// Leaves out keyboard navigation, hover highlighting and sprite-swap transitions.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/UIBehaviour.h"

class Graphic;

struct ColorBlock {
    Color normalColor = Color::white();
    Color pressedColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};
    Color disabledColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 128.0f / 255.0f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

class Selectable : public UIBehaviour, public IPointerDownHandler, public IPointerUpHandler {
  public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Pressed, Disabled };

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);
    // The own flag and the canvas groups above.
    bool IsInteractable() const;

    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void setTargetGraphic(Graphic* graphic);
    Transition transition() const { return transition_; }
    void setTransition(Transition transition) { transition_ = transition; }
    const ColorBlock& colors() const { return colors_; }
    void setColors(const ColorBlock& colors) { colors_ = colors; }

    SelectionState currentSelectionState() const;
    bool isPointerDown() const { return pointerDown_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    Color StateColor(SelectionState state) const;
    // Moves the target's tint towards the state's colour (at once when instant).
    void ApplyTransition(bool instant);

    bool interactable_ = true;
    bool pointerDown_ = false;
    Ref<Graphic> targetGraphic_;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    SelectionState shownState_ = SelectionState::Normal;
    Color fadeFrom_ = Color::white();
    float fadeElapsed_ = 0.0f;
};
