/*
 * Feeds touches, wheel and time to the registered recognisers and settles which of them may run
 * together. The frame hook calls ProcessFrame, which passes on the touches instant by instant,
 * then the wheel, then the time. Recognisers call back into CanBegin and FailOthers while being
 * fed, and handlers may add or remove gestures, so gestures_ can change during a loop. iterating_
 * counts the loops in progress and decides whether a removal erases the entry or just nulls it.
 */
#include "platform/gestures/GestureManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/gestures/GestureRecognizer.h"
#include "platform/input/Input.h"

#include <algorithm>
#include <span>

GestureManager& GestureManager::Instance() {
    static GestureManager manager;
    // Marks the shared manager, the one that AddGesture attaches to the engine by itself.
    manager.isInstance_ = true;
    return manager;
}

GestureManager::~GestureManager() {
    for (GestureRecognizer* g : gestures_) {
        if (g) {
            // A recogniser that outlives the manager would otherwise call RemoveGesture on it when
            // destroyed.
            g->manager_ = nullptr;
        }
    }
}

void GestureManager::AddGesture(GestureRecognizer& gesture) {
    // Keeps duplicates out of gestures_; RemoveGesture clears just one entry.
    if (gesture.manager_ == this) {
        return;
    }
    if (gesture.manager_) {
        gesture.manager_->RemoveGesture(gesture);
    }
    gesture.manager_ = this;
    gestures_.push_back(&gesture);
    if (isInstance_ && !attachedToEngine()) {
        AttachToEngine();
    }
}

void GestureManager::RemoveGesture(GestureRecognizer& gesture) {
    auto it = std::find(gestures_.begin(), gestures_.end(), &gesture);
    if (it == gestures_.end()) {
        return;
    }
    gesture.manager_ = nullptr;
    // Erasing now would shift the later entries, and a loop walking by index would skip one.
    if (iterating_ > 0) {
        *it = nullptr; // dropped when the frame's loop is done
    } else {
        gestures_.erase(it);
    }
}

bool GestureManager::HasGesture(const GestureRecognizer& gesture) const {
    return std::find(gestures_.begin(), gestures_.end(), &gesture) != gestures_.end();
}

int GestureManager::gestureCount() const {
    return static_cast<int>(
        std::count_if(gestures_.begin(), gestures_.end(), [](auto* g) { return g != nullptr; }));
}

template <class F> void GestureManager::ForEachGesture(F&& f) {
    ++iterating_;
    // Gestures added meanwhile take part from the next call on.
    const size_t count = gestures_.size();
    for (size_t i = 0; i < count; ++i) {
        // Read afresh by index on each turn: an earlier callback may have nulled the entry, or an
        // added gesture may have moved the vector's storage.
        if (GestureRecognizer* g = gestures_[i]) {
            f(*g);
        }
    }
    // Loops nest when FailOthers runs inside ProcessTouches, so only the outermost one may erase.
    if (--iterating_ == 0) {
        std::erase(gestures_, nullptr);
    }
}

void GestureManager::ProcessFrame(const std::vector<TouchEvent>& events, float wheelSteps,
                                  Vector2 wheelPosition, double now) {
    // An instant: consecutive events of distinct fingers with one time (the two fingers of
    // an emulated two-finger drag move together, not one after the other).
    size_t begin = 0;
    while (begin < events.size()) {
        size_t end = begin + 1;
        // Two fingers at time 5.0 form one batch; a second event of the first finger at 5.0 starts
        // the next, so a finger appears at most once per batch.
        while (end < events.size() && events[end].time == events[begin].time &&
               std::none_of(events.begin() + static_cast<std::ptrdiff_t>(begin),
                            events.begin() + static_cast<std::ptrdiff_t>(end),
                            [&](const TouchEvent& e) { return e.fingerId == events[end].fingerId; })) {
            ++end;
        }
        std::span<const TouchEvent> batch(events.data() + begin, end - begin);
        ForEachGesture([&](GestureRecognizer& g) { g.ProcessTouches(batch); });
        begin = end;
    }
    if (wheelSteps != 0.0f) {
        ForEachGesture([&](GestureRecognizer& g) { g.ProcessWheel(wheelPosition, wheelSteps, now); });
    }
    ForEachGesture([&](GestureRecognizer& g) { g.Update(now); });
}

void GestureManager::AttachToEngine() {
    if (attachedToEngine()) {
        return;
    }
    // The hook owns the token: Engine::Reset drops both, which attachedToEngine() sees.
    auto token = std::make_shared<int>(0);
    hook_ = token;
    // The hook captures this, so the manager must live as long as the hook does.
    Engine::Instance().AddFrameHook(FramePhase::Gestures, [this, token] {
        ProcessFrame(Input::events(), Input::mouseScrollDelta(), Input::scrollPosition(),
                     Time::realtimeSinceStartupAsDouble());
    });
}

bool GestureManager::CanBegin(const GestureRecognizer& gesture) const {
    return std::none_of(gestures_.begin(), gestures_.end(), [&](const GestureRecognizer* other) {
        // other can be null here when a gesture was removed earlier in the same loop.
        return other && other != &gesture && other->running() && !gesture.CanExecuteSimultaneously(*other);
    });
}

void GestureManager::FailOthers(const GestureRecognizer& gesture) {
    ForEachGesture([&](GestureRecognizer& other) {
        if (&other != &gesture && other.state() == GestureRecognizerState::Possible &&
            other.trackedTouchCount() > 0 && !gesture.CanExecuteSimultaneously(other)) {
            other.Fail();
        }
    });
}
