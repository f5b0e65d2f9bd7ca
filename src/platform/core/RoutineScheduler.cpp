/*
 * Keeps the started routines in one list and drives them by resuming their coroutine handles.
 * Starting a routine runs it up to its first wait; from then on the two frame phases resume it by
 * id, and a child that ends carries its waiting parent on directly. Ending or stopping a routine
 * first sets a flag on its entry, since code further up the call stack may still hold a reference
 * to it. Sweep then removes the flagged entries and destroys their frames, which is why both
 * phases finish with it.
 */
#include "platform/core/RoutineScheduler.h"

#include "platform/core/Component.h"

#include <algorithm>

RoutineScheduler& RoutineScheduler::Instance() {
    static RoutineScheduler scheduler;
    return scheduler;
}

// Lists the entry before its first run, so that it can be found by id while its body runs. Nested
// starts may grow the list, but each entry has its own allocation, so the reference stays good
// until a sweep.
RoutineHandle RoutineScheduler::Add(Routine::Handle handle, const Component* owner,
                                    std::shared_ptr<ObjectLife> life, RoutineHandle parent) {
    auto e = std::make_unique<Entry>();
    e->id = nextId_++;
    e->handle = handle;
    e->owner = owner;
    e->ownerLife = std::move(life);
    e->parent = parent;
    Entry& ref = *e;
    entries_.push_back(std::move(e));
    Resume(ref);
    return ref.id;
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.valid()) {
        return 0;
    }
    return Add(routine.release(), owner, owner ? owner->life() : nullptr, 0);
}

// The child takes its owner and parent from the routine now running. If it ends in its first run
// it cannot resume that parent, which is still marked running, so finishedAtOnce tells the caller
// instead.
RoutineHandle RoutineScheduler::StartChild(Routine::Handle child, bool& finishedAtOnce) {
    const Component* owner = current_ ? current_->owner : nullptr;
    auto life = current_ ? current_->ownerLife : nullptr;
    RoutineHandle parent = current_ ? current_->id : 0;
    // The lookup after Add must not rely on the entry pointer: Add may grow the vector.
    RoutineHandle id = Add(child, owner, std::move(life), parent);
    const Entry* e = Find(id);
    finishedAtOnce = !e || e->done;
    return id;
}

RoutineScheduler::Entry* RoutineScheduler::Find(RoutineHandle id) {
    for (auto& e : entries_) {
        if (e->id == id) {
            return e.get();
        }
    }
    return nullptr;
}

const RoutineScheduler::Entry* RoutineScheduler::Find(RoutineHandle id) const {
    return const_cast<RoutineScheduler*>(this)->Find(id);
}

void RoutineScheduler::Resume(Entry& e) {
    if (e.stopped || e.done) {
        return;
    }
    // Runs nest when one routine starts another, so the outer one is put back afterwards. While
    // current_ is set, Stop and StopAll leave the sweep for later.
    Entry* previous = current_;
    current_ = &e;
    e.running = true;
    // Cleared before the run, so that a wait already served is not mistaken for a new one.
    e.handle.promise().wait = {};
    e.handle.resume();
    e.running = false;
    current_ = previous;
    if (e.handle.done()) {
        e.done = true;
        ResumeParentOf(e);
    }
}

void RoutineScheduler::ResumeParentOf(const Entry& child) {
    // A parent waiting for this routine goes on in the same phase, as if the child's body
    // had been written inline.
    Entry* parent = child.parent ? Find(child.parent) : nullptr;
    if (parent && !parent->running && !parent->stopped && !parent->done &&
        parent->handle.promise().wait.kind == RoutineWait::Kind::Child &&
        parent->handle.promise().wait.child == child.id) {
        Resume(*parent);
    }
}

bool RoutineScheduler::Ready(const Entry& e, double time, double realtime) const {
    const RoutineWait& w = e.handle.promise().wait;
    switch (w.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::NextFrame:
        return true;
    case RoutineWait::Kind::Seconds:
        return time >= w.until;
    case RoutineWait::Kind::RealtimeSeconds:
        return realtime >= w.until;
    case RoutineWait::Kind::Condition:
        return !w.condition || w.condition();
    case RoutineWait::Kind::Child: {
        // An ended child may have been swept already, so a missing entry counts as ended.
        const Entry* child = Find(w.child);
        return !child || child->done || child->stopped;
    }
    case RoutineWait::Kind::EndOfFrame:
        return false;
    }
    return false;
}

void RoutineScheduler::RunUpdatePhase(double time, double realtime) {
    time_ = time;
    realtime_ = realtime;
    // Routines started during this phase wait for the next one: take the ids first.
    std::vector<RoutineHandle> ids;
    ids.reserve(entries_.size());
    for (auto& e : entries_) {
        ids.push_back(e->id);
    }
    // Suppose routine 1 waits for its child 2: it is passed over as not ready, then 2 ends and
    // resumes it within this same pass.
    for (RoutineHandle id : ids) {
        Entry* e = Find(id);
        if (!e || e->stopped || e->done) {
            continue;
        }
        if (e->ownerLife && !e->ownerLife->alive) {
            StopEntry(*e);
            continue;
        }
        if (Ready(*e, time, realtime)) {
            Resume(*e);
        }
    }
    Sweep();
}

void RoutineScheduler::RunEndOfFramePhase() {
    // Collected before anything runs, so a routine that waits for the end of the frame again is
    // not resumed twice in one phase.
    std::vector<RoutineHandle> ids;
    for (auto& e : entries_) {
        if (!e->stopped && !e->done && e->handle.promise().wait.kind == RoutineWait::Kind::EndOfFrame) {
            ids.push_back(e->id);
        }
    }
    for (RoutineHandle id : ids) {
        Entry* e = Find(id);
        if (e && !e->stopped && !e->done) {
            Resume(*e);
        }
    }
    Sweep();
}

// Follows the chain of awaited children: if 1 waits for 2 and 2 waits for 3, stopping 1 flags all
// three.
void RoutineScheduler::StopEntry(Entry& e) {
    if (e.stopped) {
        return;
    }
    e.stopped = true;
    if (e.handle.promise().wait.kind == RoutineWait::Kind::Child) {
        if (Entry* child = Find(e.handle.promise().wait.child)) {
            StopEntry(*child);
        }
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (Entry* e = Find(handle)) {
        StopEntry(*e);
        if (!current_) {
            Sweep();
        }
    }
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& e : entries_) {
        if (e->owner == owner) {
            StopEntry(*e);
        }
    }
    if (!current_) {
        Sweep();
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Entry* e = Find(handle);
    return e && !e->stopped && !e->done;
}

size_t RoutineScheduler::count() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [](const auto& e) { return !e->stopped && !e->done; }));
}

void RoutineScheduler::Sweep() {
    // A frame that is running (a routine that stopped itself or its owner) is destroyed
    // later, once it has suspended.
    auto finished = [](const std::unique_ptr<Entry>& e) { return (e->stopped || e->done) && !e->running; };
    // The list is made whole before any frame is destroyed, because the destructors of a routine's
    // locals may call back into the scheduler.
    std::vector<std::unique_ptr<Entry>> removed;
    for (auto& e : entries_) {
        if (finished(e)) {
            removed.push_back(std::move(e));
        }
    }
    entries_.erase(std::remove(entries_.begin(), entries_.end(), nullptr), entries_.end());
    for (auto& e : removed) {
        e->handle.destroy();
    }
}

void RoutineScheduler::Clear() {
    for (auto& e : entries_) {
        e->stopped = true;
    }
    Sweep();
}
