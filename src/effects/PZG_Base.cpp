/*
 * Runs show/hide effects by matching their `activeState` against a state or an event. State
 * changes go through PZG_Start and PZG_End, which store the new state and then run its effects;
 * pointer, trigger and direct calls pass through ActOnEvent, which drops them unless the
 * controller is started. Both paths end in Act, which walks the collected effects in order.
 */
#include "effects/PZG_Base.h"

#include "effects/PZG__Componnet.h"

void PZG_Base::Awake() {
    CollectComponents();
    // Runs the effects of the initial state, normally Wait, before any start.
    ActPzgCmp();
}

void PZG_Base::Start() {
    if (autoStart) {
        PZG_Start();
    }
}

void PZG_Base::CollectComponents() {
    pzg__Componnets.clear();
    for (PZG__Componnet* effect : gameObject()->GetComponents<PZG__Componnet>()) {
        pzg__Componnets.emplace_back(effect);
    }
}

void PZG_Base::PZG_Start() {
    // An inactive object leaves the state untouched, so a later call can still start it.
    if (!gameObject()->activeInHierarchy()) {
        return;
    }
    // Collected again to take in effects added since Awake.
    CollectComponents();
    // A started controller ignores a second start; an ended one may start again.
    if (GameStates != ::GameStates::Wait && GameStates != ::GameStates::End) {
        return;
    }
    GameStates = ::GameStates::Start;
    ActPzgCmp();
}

void PZG_Base::PZG_End() {
    if (GameStates == ::GameStates::End) {
        return;
    }
    // Stored before the effects run, so an effect that ends this controller again returns at once
    // instead of recursing.
    GameStates = ::GameStates::End;
    ActPzgCmp();
}

void PZG_Base::ActPzgCmp() {
    Act(GameStates, nullptr);
}

void PZG_Base::Act(::GameStates state, GameObject* obj) {
    // Copies: an effect may start or end this controller again.
    std::vector<Ref<PZG__Componnet>> effects = pzg__Componnets;
    for (const Ref<PZG__Componnet>& effect : effects) {
        // The reference is tested in each round, since an earlier effect may have removed a later
        // one.
        if (effect && effect->activeState == state) {
            effect->ActiveStuff(obj);
        }
    }
}

void PZG_Base::ActOnEvent(::GameStates state, GameObject* obj) {
    if (GameStates == ::GameStates::Start) {
        Act(state, obj);
    }
}

void PZG_Base::OnPointerDown(PointerEventData& /*eventData*/) {
    isTaping = true;
    OnTapCallBack(nullptr);
}

void PZG_Base::OnPointerUp(PointerEventData& /*eventData*/) {
    OnTapThenReleaseCallBack(nullptr);
}

void PZG_Base::OnPointerClick(PointerEventData& /*eventData*/) {
    ActOnEvent(::GameStates::Click, nullptr);
}

void PZG_Base::OnTapCallBack(GameObject* /*obj*/) {
    ActOnEvent(::GameStates::Tap, nullptr);
}

void PZG_Base::OnTap2CallBack(GameObject* /*obj*/) {
    ActOnEvent(::GameStates::Tap2, nullptr);
}

void PZG_Base::OnTapThenReleaseCallBack(GameObject* /*obj*/) {
    if (isTaping) {
        ActOnEvent(::GameStates::TapThenRelease, nullptr);
    }
}

void PZG_Base::OnCall(GameObject* obj) {
    ActOnEvent(::GameStates::OnCall, obj);
}

void PZG_Base::OnRight() {
    ActOnEvent(::GameStates::OnRight, nullptr);
}

void PZG_Base::OnWrong() {
    ActOnEvent(::GameStates::OnWrong, nullptr);
}

void PZG_Base::TriggerEnter(GameObject* obj) {
    ActOnEvent(::GameStates::TriggerEnter, obj);
}

void PZG_Base::TriggerStay(GameObject* obj) {
    ActOnEvent(::GameStates::TriggerStay, obj);
}

void PZG_Base::TriggerExit(GameObject* obj) {
    ActOnEvent(::GameStates::TriggerExit, obj);
}
