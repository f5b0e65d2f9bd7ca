/*
 * Forwards the handle's calls to its shared node, and the static by-target calls to the one
 * runner. Setters return the handle itself so that calls chain. Ease, time scale, callback and
 * target may change while the tween plays; delay and loops must pass TimingOpen first.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Debug.h"

#include <string>

int Tween::Kill(const Object* target, bool complete) {
    return TweenRunner::Instance().Kill(target, complete);
}

bool Tween::IsTweening(const Object* target) {
    return TweenRunner::Instance().IsTweening(target);
}

void Tween::KillAll(bool complete) {
    TweenRunner::Instance().KillAll(complete);
}

bool Tween::TimingOpen(const char* what) const {
    if (!node_) {
        return false;
    }
    // The position is checked as well as started(), because a tween 0.2 s into a 1 s delay has
    // moved on without having started.
    if (node_->started() || node_->position() > 0.0 || node_->nested || !node_->active()) {
        Debug::LogWarning(std::string("tween: ") + what +
                          " ignored: the tween already plays or is in a sequence");
        return false;
    }
    return true;
}

Tween& Tween::SetEase(Ease ease) {
    if (node_) {
        node_->ease = ease;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (TimingOpen("SetDelay")) {
        node_->delay = seconds > 0.0f ? seconds : 0.0f;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TimingOpen("SetLoops")) {
        // -3 becomes -1 (endless), 0 becomes 1, and 4 stays 4.
        node_->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        node_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    if (node_) {
        node_->ignoreTimeScale = ignore;
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (node_) {
        node_->onComplete = std::move(callback);
    }
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    if (node_) {
        node_->SetTarget(target);
    }
    return *this;
}

void Tween::Kill(bool complete) {
    if (node_ && node_->active()) {
        node_->Kill(complete);
    }
}
