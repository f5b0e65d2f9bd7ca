// The base of the designer's show/hide effects. An effect sits on the same object as its
// controller (PZG_Base; one is added, starting by itself, when the object has none) and
// acts when the controller enters, or receives an event of, its `activeState`. Delayed
// effects are routines of the effect, so deactivating its object stops them.
#pragma once

#include "effects/GameStates.h"
#include "platform/core/Component.h"

class PZG__Componnet : public Component {
  public:
    bool active = false;
    GameStates activeState = GameStates::Start;

    void Awake() override;
    // Acts; `obj` is the object of the event (a trigger's other object, a call's
    // argument) or null.
    virtual void ActiveStuff(GameObject* obj);
};
