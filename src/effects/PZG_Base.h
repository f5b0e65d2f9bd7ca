// The controller of the designer's show/hide effects: a state (Wait, then Start and End by
// PZG_Start and PZG_End) and the effect components on its object. Entering a state runs
// the effects made for it; while started, pointer events on its element (click, press,
// release after a press) and the calls below run the effects made for that event.
// Controllers chain through the start and end effects.
//
// Leaves out: the secondary mouse button (the desktop has it emulate a second finger), so
// a press always counts as Tap; Tap2 comes only through OnTap2CallBack. The 2D trigger
// entries are called by whatever reports the contacts.
#pragma once

#include "effects/GameStates.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/EventInterfaces.h"

#include <vector>

class PZG__Componnet;

class PZG_Base : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
  public:
    bool autoStart = false;
    // Kept for the designer; the framework does not read it.
    std::vector<Ref<GameObject>> storeObjs;
    ::GameStates GameStates = ::GameStates::Wait;
    std::vector<Ref<PZG__Componnet>> pzg__Componnets;
    bool isTaping = false;

    void Awake() override;
    void Start() override;

    virtual void PZG_Start();
    virtual void PZG_End();
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    virtual void OnTapCallBack(GameObject* obj);
    virtual void OnTap2CallBack(GameObject* obj);
    virtual void OnTapThenReleaseCallBack(GameObject* obj);
    void OnCall(GameObject* obj);
    void OnRight();
    void OnWrong();
    void TriggerEnter(GameObject* obj);
    void TriggerStay(GameObject* obj);
    void TriggerExit(GameObject* obj);

    // Runs the effects of the current state.
    void ActPzgCmp();

  private:
    void CollectComponents();
    void Act(::GameStates state, GameObject* obj);
    // Runs the effects of an event, only while started.
    void ActOnEvent(::GameStates state, GameObject* obj);
};
