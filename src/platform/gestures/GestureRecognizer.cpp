/*
 * Tracks the fingers of one gesture and drives its state, leaving the decisions to the On...
 * hooks. ProcessTouches takes one instant at a time and handles moves first, then lifts, then new
 * fingers. Fingers that the gesture gives up move to ignored_ and stay there until they lift.
 * Hooks and StateUpdated handlers may reset or fail the gesture while it is being processed;
 * generation_ rises whenever that happens, and the callers compare it to know when to stop.
 */
#include "platform/gestures/GestureRecognizer.h"

#include "platform/device/Screen.h"
#include "platform/gestures/GestureManager.h"

#include <algorithm>

namespace {
bool IsFinal(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}
} // namespace

GestureRecognizer::GestureRecognizer() : id_(nextId_++) {}

GestureRecognizer::~GestureRecognizer() {
    if (manager_) {
        manager_->RemoveGesture(*this);
    }
}

float GestureRecognizer::UnitsToPixels(float units) {
    // A unit is an inch: 0.5 units at 160 dots per inch are 80 pixels.
    return units * Screen::dpi();
}

void GestureRecognizer::AllowSimultaneousExecution(GestureRecognizer& other) {
    // Pairs are added and removed on both sides together, so checking one side is enough to
    // prevent duplicates.
    if (&other == this || CanExecuteSimultaneously(other)) {
        return;
    }
    // Stored as an id and not a pointer, so an entry left by a destroyed partner is never
    // dereferenced.
    simultaneous_.push_back(other.id_);
    other.simultaneous_.push_back(id_);
}

void GestureRecognizer::DisallowSimultaneousExecution(GestureRecognizer& other) {
    std::erase(simultaneous_, other.id_);
    std::erase(other.simultaneous_, id_);
}

bool GestureRecognizer::CanExecuteSimultaneously(const GestureRecognizer& other) const {
    return std::find(simultaneous_.begin(), simultaneous_.end(), other.id_) != simultaneous_.end();
}

void GestureRecognizer::Reset() {
    ++generation_;
    IgnoreTrackedTouches();
    delta_ = Vector2::zero();
    OnReset();
    // Set directly, so unlike Fail a reset does not invoke StateUpdated.
    state_ = GestureRecognizerState::Possible;
}

void GestureRecognizer::Fail() {
    ++generation_;
    IgnoreTrackedTouches();
    delta_ = Vector2::zero();
    OnReset();
    // Comes last, so handlers see the touches already given up and the delta cleared.
    SetState(GestureRecognizerState::Failed);
}

void GestureRecognizer::ProcessTouches(std::span<const TouchEvent> batch) {
    if (batch.empty()) {
        return;
    }
    const double time = batch.front().time;
    const uint64_t generation = generation_;
    // New fingers wait here until moves and lifts are handled, so they do not disturb the centroid
    // used for those.
    std::vector<TrackedTouch> added;
    bool moved = false;
    bool lifting = false;
    bool canceled = false;
    bool tooMany = false;
    for (const TouchEvent& e : batch) {
        if (IsIgnored(e.fingerId)) {
            // The lift ends the ignoring, so the next touch with this finger id is judged afresh.
            if (IsFinal(e.phase)) {
                Unignore(e.fingerId);
            }
            continue;
        }
        if (e.phase == TouchPhase::Began) {
            if (FindTouch(e.fingerId)) {
                continue;
            }
            if (passThroughTest && !passThroughTest(e.position)) {
                ignored_.push_back(e.fingerId);
                continue;
            }
            // Counts the waiting fingers too: with a limit of 2, one tracked and one waiting, a
            // third is ignored.
            if (static_cast<int>(touches_.size() + added.size()) >= maximumNumberOfTouchesToTrack) {
                ignored_.push_back(e.fingerId);
                tooMany = true;
                continue;
            }
            added.push_back({e.fingerId, e.position, e.position, false});
            continue;
        }
        TrackedTouch* t = FindTouch(e.fingerId);
        if (!t) {
            continue;
        }
        if (!(t->position == e.position)) {
            t->position = e.position;
            moved = true;
        }
        if (IsFinal(e.phase)) {
            // Only marked for now, so OnTouchesLifting still finds the finger at its last
            // position; it is erased afterwards.
            t->ending = true;
            lifting = true;
            canceled = canceled || e.phase == TouchPhase::Canceled;
        }
    }
    // Needed on the early exits: waiting fingers are not in touches_ yet, so IgnoreTrackedTouches
    // misses them.
    auto ignoreAdded = [&] {
        for (const TrackedTouch& a : added) {
            ignored_.push_back(a.fingerId);
        }
    };

    if (canceled) {
        HandleCancel();
        ignoreAdded();
        return;
    }
    if (moved || lifting) {
        velocity_.Add(time, Centroid());
    }
    if (moved) {
        OnTouchesMoved(time);
        // The hook reset or failed the gesture, so the rest of this batch no longer applies to it.
        if (generation_ != generation) {
            ignoreAdded();
            return;
        }
    }
    // Taken while lifting fingers still count, for comparison with the centroid of the new set.
    const Vector2 centreBefore = Centroid();
    if (lifting) {
        OnTouchesLifting(time);
        if (generation_ != generation) {
            ignoreAdded();
            return;
        }
        std::erase_if(touches_, [](const TrackedTouch& t) { return t.ending; });
    }
    // Also true when the last finger lifts and another lands in the same instant, which starts a
    // new tracking.
    const bool fromZero = touches_.empty() && !added.empty();
    touches_.insert(touches_.end(), added.begin(), added.end());
    if (lifting || !added.empty()) {
        if (fromZero) {
            velocity_.Reset(time, Centroid());
            if (running()) {
                End(); // a pinch of the wheel gives way to fingers
            }
            SetState(GestureRecognizerState::Possible);
            if (generation_ == generation) {
                OnTrackingStarted(time);
            }
        } else if (!touches_.empty()) {
            // With fingers at x 0 and 100 the centre is 50; lifting the second puts it at 0. Shift
            // receives that -50, a jump no finger made.
            velocity_.Shift(Centroid() - centreBefore);
        }
        if (generation_ != generation) {
            return;
        }
        OnTouchSetChanged(time);
        if (generation_ != generation) {
            return;
        }
    }
    // An extra finger fails a gesture that is not running; a running one carries on without it.
    if (tooMany && !running()) {
        Fail();
    }
}

void GestureRecognizer::Update(double now) {
    OnTimePassed(now);
}

void GestureRecognizer::ProcessWheel(Vector2 /*position*/, float /*steps*/, double /*now*/) {}

void GestureRecognizer::HandleCancel() {
    if (running()) {
        OnCanceledWhileRunning();
        // Unlike Fail, this path sets no state of its own after OnCanceledWhileRunning.
        ++generation_;
        IgnoreTrackedTouches();
        OnReset();
        return;
    }
    Fail();
}

int GestureRecognizer::remainingTouchCount() const {
    return static_cast<int>(
        std::count_if(touches_.begin(), touches_.end(), [](const TrackedTouch& t) { return !t.ending; }));
}

Vector2 GestureRecognizer::Centroid() const {
    if (touches_.empty()) {
        // Avoids dividing by zero when no finger is tracked.
        return focus_;
    }
    Vector2 sum;
    for (const TrackedTouch& t : touches_) {
        sum += t.position;
    }
    return sum / static_cast<float>(touches_.size());
}

bool GestureRecognizer::AnyTouchMovedFurtherThan(float pixels) const {
    return std::any_of(touches_.begin(), touches_.end(), [pixels](const TrackedTouch& t) {
        // Measures from the starting point, not along the path, so a finger that moved away and
        // came back counts as near.
        return Vector2::Distance(t.position, t.start) > pixels;
    });
}

void GestureRecognizer::SetState(GestureRecognizerState state) {
    state_ = state;
    // Handlers read the new state and may call Reset or Fail, so callers must not assume the state
    // still holds afterwards.
    StateUpdated.Invoke(*this);
}

bool GestureRecognizer::TryBegin() {
    if (manager_ && !manager_->CanBegin(*this)) {
        // Being blocked fails the gesture outright: its fingers are ignored until they lift, so it
        // cannot begin later with the same touch.
        Fail();
        return false;
    }
    const uint64_t generation = generation_;
    delta_ = Vector2::zero();
    SetState(GestureRecognizerState::Began);
    // A Began handler ended this attempt, so the other gestures keep their touches.
    if (generation_ != generation) {
        return false;
    }
    if (manager_) {
        manager_->FailOthers(*this);
    }
    return true;
}

void GestureRecognizer::TryEndFromPossible() {
    // This route goes straight to Ended without TryBegin, so it has to ask the manager itself.
    if (manager_ && !manager_->CanBegin(*this)) {
        Fail();
        return;
    }
    End();
}

void GestureRecognizer::End() {
    delta_ = Vector2::zero();
    SetState(GestureRecognizerState::Ended);
}

void GestureRecognizer::Execute() {
    SetState(GestureRecognizerState::Executing);
}

void GestureRecognizer::IgnoreTrackedTouches() {
    for (const TrackedTouch& t : touches_) {
        // An ending finger has already sent its last event. Ignoring it would leave its id in the
        // list and swallow the next touch that uses it.
        if (!t.ending) {
            ignored_.push_back(t.fingerId);
        }
    }
    touches_.clear();
}

GestureRecognizer::TrackedTouch* GestureRecognizer::FindTouch(int fingerId) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [fingerId](const TrackedTouch& t) { return t.fingerId == fingerId; });
    // Points into touches_, so it is valid only until that vector changes.
    return it == touches_.end() ? nullptr : &*it;
}

bool GestureRecognizer::IsIgnored(int fingerId) const {
    return std::find(ignored_.begin(), ignored_.end(), fingerId) != ignored_.end();
}

void GestureRecognizer::Unignore(int fingerId) {
    std::erase(ignored_, fingerId);
}
