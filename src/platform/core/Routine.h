// Routines: work over several frames, written as C++20 coroutines.
//
//   Routine FadeOut() {
//       co_await WaitForSeconds{0.5f};
//       co_await NextFrame{};
//       co_await WaitUntil{[this] { return ready; }};
//       co_await OtherRoutine();   // runs the other routine to its end
//   }
//   StartCoroutine(FadeOut());
//
// A Routine does nothing until it is started by a component (Component::StartCoroutine);
// it then runs until its first wait at once. The scheduler resumes it in the frame phase of
// its wait, and destroys it when it ends or when its owner stops it.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

class RoutineScheduler;

using RoutineHandle = uint64_t;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, NextFrame, Seconds, RealtimeSeconds, EndOfFrame, Condition, Child };
    Kind kind = Kind::None;
    double until = 0.0;              // Seconds / RealtimeSeconds: the clock value to reach
    std::function<bool()> condition; // Condition: resume once it returns true
    RoutineHandle child = 0;         // Child: resume once that routine has ended
};

class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    // Gives up ownership of the coroutine frame (to the scheduler).
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine inside another runs it as a child of the same owner.
    bool await_ready() const noexcept { return !handle_; }
    bool await_suspend(std::coroutine_handle<promise_type> parent);
    void await_resume() const noexcept {}

  private:
    Handle handle_;
};

namespace routine_detail {
// Sets the wait of the suspending routine; always suspends.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
} // namespace routine_detail

// Resumes in the next frame's routine phase (after Update).
struct NextFrame {
    routine_detail::WaitAwaiter operator co_await() const;
};

// Resumes once `seconds` of game time have passed (at the routine phase).
struct WaitForSeconds {
    float seconds;
    routine_detail::WaitAwaiter operator co_await() const;
};

// Resumes once `seconds` of real time have passed, whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds;
    routine_detail::WaitAwaiter operator co_await() const;
};

// Resumes after the frame has been rendered.
struct WaitForEndOfFrame {
    routine_detail::WaitAwaiter operator co_await() const;
};

// Resumes at the first routine phase in which the condition holds (checked from the next
// frame on).
struct WaitUntil {
    std::function<bool()> condition;
    routine_detail::WaitAwaiter operator co_await() const;
};

struct WaitWhile {
    std::function<bool()> condition;
    routine_detail::WaitAwaiter operator co_await() const;
};
