/*
 * Turns changes of enabled state, object activity and destruction into hook calls. RefreshActive
 * compares what the component should be with activeNow_ and calls a hook only on a difference, so
 * repeated calls do nothing. Going inactive also stops the component's routines.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/RoutineScheduler.h"

Component::Component() = default;

Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

void Component::setEnabled(bool enabled) {
    if (enabled_ != enabled) {
        enabled_ = enabled;
        RefreshActive();
    }
}

bool Component::isActiveAndEnabled() const {
    return activeNow_;
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!isAlive()) {
        return 0;
    }
    startedRoutines_ = true;
    return RoutineScheduler::Instance().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
    RoutineScheduler::Instance().Stop(handle);
}

void Component::StopAllCoroutines() {
    if (startedRoutines_) {
        RoutineScheduler::Instance().StopAll(this);
    }
}

void Component::RegisterMessageHandler(const std::string& method,
                                       std::function<void(const std::string&)> handler) {
    messageHandlers_[method] = std::move(handler);
}

bool Component::DeliverMessage(const std::string& method, const std::string& text) {
    auto it = messageHandlers_.find(method);
    if (it == messageHandlers_.end()) {
        return false;
    }
    // Copied so that a handler which registers the same method again does not replace the function
    // while it runs.
    auto handler = it->second;
    handler(text);
    return true;
}

void Component::EnsureAwake() {
    if (!awoken_) {
        // Set before the call, so a refresh triggered from inside Awake does not run it twice.
        awoken_ = true;
        Awake();
    }
}

void Component::RefreshActive() {
    if (!isAlive() || !gameObject_ || Engine::Instance().buildingScene()) {
        return;
    }
    bool inActiveObject = gameObject_->activeInHierarchy();
    if (inActiveObject) {
        EnsureAwake();
    }
    // Read after Awake, which may have disabled this component or asked for its destruction.
    bool shouldBeActive = inActiveObject && enabled_ && isAlive() && !destroyPending();
    if (shouldBeActive && !activeNow_) {
        activeNow_ = true;
        OnEnable();
    } else if (!shouldBeActive && activeNow_) {
        activeNow_ = false;
        StopAllCoroutines();
        OnDisable();
    }
}

void Component::DestroyNow() {
    if (activeNow_) {
        activeNow_ = false;
        StopAllCoroutines();
        OnDisable();
    }
    if (awoken_) {
        OnDestroy();
    }
    // Needed again because OnDisable or OnDestroy can start routines while the component is still
    // alive.
    StopAllCoroutines();
    MarkDead();
    Engine::Instance().Unregister(this);
    if (gameObject_) {
        // Frees this component when its object owns it, so nothing may touch members after it.
        gameObject_->RemoveComponent(this);
    }
}
