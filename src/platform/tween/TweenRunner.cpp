/*
 * Keeps the top-level tweens in a Session and steps them once a frame. The engine's frame hook
 * owns the Session and the runner holds only a weak_ptr, so when the hook is released the
 * Session's destructor kills the remaining tweens without completing them, and the next Add builds
 * a new one. Step, Kill and KillAll walk a copy of the list, since callbacks may add or remove
 * tweens, and prune afterwards.
 */
#include "platform/tween/TweenRunner.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenNode.h"

#include <algorithm>

struct TweenRunner::Session {
    std::vector<std::shared_ptr<TweenNode>> tweens;

    ~Session() {
        for (auto& t : tweens) {
            t->Kill(false);
        }
    }

    void Step(float deltaTime, float unscaledDeltaTime, int frame) {
        // Tweens made while this frame's tweens play wait for the next frame.
        auto playing = tweens;
        for (auto& t : playing) {
            // Checked at each tween's turn: one played earlier in this frame may have killed it or
            // moved it into a sequence.
            if (t->active() && !t->nested && t->createdFrame < frame) {
                t->Advance(t->ignoreTimeScale ? unscaledDeltaTime : deltaTime);
            }
        }
        Prune();
    }

    void Prune() {
        std::erase_if(tweens, [](const std::shared_ptr<TweenNode>& t) { return !t->active() || t->nested; });
    }
};

TweenRunner& TweenRunner::Instance() {
    static TweenRunner runner;
    return runner;
}

TweenRunner::Session& TweenRunner::EnsureSession() {
    if (auto existing = session_.lock()) {
        return *existing;
    }
    auto session = std::make_shared<Session>();
    session_ = session;
    Engine::Instance().AddFrameHook(FramePhase::Gestures, [session] {
        session->Step(Time::deltaTime(), Time::unscaledDeltaTime(), Time::frameCount());
    });
    // The reference outlives the local shared_ptr because the hook's lambda holds its own copy.
    return *session;
}

void TweenRunner::Add(std::shared_ptr<TweenNode> tween) {
    tween->createdFrame = Time::frameCount();
    EnsureSession().tweens.push_back(std::move(tween));
}

void TweenRunner::Remove(const TweenNode* tween) {
    if (auto session = session_.lock()) {
        std::erase_if(session->tweens,
                      [tween](const std::shared_ptr<TweenNode>& t) { return t.get() == tween; });
    }
}

int TweenRunner::Kill(const Object* target, bool complete) {
    auto session = session_.lock();
    if (!session || !target) {
        return 0;
    }
    int killed = 0;
    auto tweens = session->tweens;
    for (auto& t : tweens) {
        if (!t->active()) {
            continue;
        }
        if (t->TargetIs(target)) {
            t->Kill(complete);
            ++killed;
        } else {
            // The tween's own target differs, but parts of it may animate this one; the base
            // version returns 0.
            killed += t->KillTweensOf(target, complete);
        }
    }
    session->Prune();
    return killed;
}

void TweenRunner::KillAll(bool complete) {
    if (auto session = session_.lock()) {
        auto tweens = session->tweens;
        // A tween that a completion callback adds during this loop is not in the copy and keeps
        // playing.
        for (auto& t : tweens) {
            t->Kill(complete);
        }
        session->Prune();
    }
}

bool TweenRunner::IsTweening(const Object* target) const {
    auto session = session_.lock();
    return session && target &&
           std::any_of(session->tweens.begin(), session->tweens.end(),
                       [target](const auto& t) { return t->Animates(target); });
}

int TweenRunner::playingCount() const {
    auto session = session_.lock();
    return session ? static_cast<int>(std::count_if(session->tweens.begin(), session->tweens.end(),
                                                    [](const auto& t) { return t->active(); }))
                   : 0;
}
