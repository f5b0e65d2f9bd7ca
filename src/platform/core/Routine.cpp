/*
 * Connects coroutines to the scheduler: each awaitable becomes a RoutineWait record describing
 * what must happen before the routine resumes. A Routine owns its coroutine frame and destroys it
 * unless the handle has moved on.
 */
#include "platform/core/Routine.h"

#include "platform/core/Debug.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Time.h"

#include <exception>
#include <string>

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrows the exception in flight to sort it by type. It ends here, logged, and does not
        // reach whoever resumed the routine.
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Routine stopped by an exception: ") + e.what());
    } catch (...) {
        Debug::LogError("Routine stopped by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) {
            // The frame held so far must be destroyed before its handle is overwritten, or it
            // would leak.
            handle_.destroy();
        }
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

bool Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
    bool finishedAtOnce = false;
    RoutineHandle child = RoutineScheduler::Instance().StartChild(release(), finishedAtOnce);
    if (finishedAtOnce) {
        // Returning false resumes the parent straight away, so a child that never waits costs no
        // frame.
        return false;
    }
    parent.promise().wait = RoutineWait{RoutineWait::Kind::Child, 0.0, {}, child};
    return true;
}

using routine_detail::WaitAwaiter;

WaitAwaiter NextFrame::operator co_await() const {
    return {RoutineWait{RoutineWait::Kind::NextFrame}};
}

WaitAwaiter WaitForSeconds::operator co_await() const {
    // The deadline is fixed when the wait is awaited, not when it is constructed: 1.5 seconds
    // awaited at 12.0 ends at 13.5.
    return {RoutineWait{RoutineWait::Kind::Seconds, Time::timeAsDouble() + seconds}};
}

WaitAwaiter WaitForSecondsRealtime::operator co_await() const {
    return {RoutineWait{RoutineWait::Kind::RealtimeSeconds, Time::realtimeSinceStartupAsDouble() + seconds}};
}

WaitAwaiter WaitForEndOfFrame::operator co_await() const {
    return {RoutineWait{RoutineWait::Kind::EndOfFrame}};
}

WaitAwaiter WaitUntil::operator co_await() const {
    return {RoutineWait{RoutineWait::Kind::Condition, 0.0, condition}};
}

WaitAwaiter WaitWhile::operator co_await() const {
    // The lambda holds its own copy, so the stored wait does not depend on the lifetime of this
    // object.
    auto c = condition;
    return {RoutineWait{RoutineWait::Kind::Condition, 0.0, [c] { return !c(); }}};
}
