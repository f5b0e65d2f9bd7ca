// A control that runs onClick when it is clicked (pressed and released over it without a
// drag) while it is interactable. Scenes bind handlers with onClick.Add(object, &Class::Method).
#pragma once

#include "platform/core/Action.h"
#include "platform/ui/Selectable.h"

class Button : public Selectable, public IPointerClickHandler {
  public:
    Action<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;

    const char* TypeName() const override { return "Button"; }
};
