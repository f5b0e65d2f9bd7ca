// Base of the gesture recognisers (tap, pan, swipe, pinch, long press): the touches it
// tracks, its state, focus, focus movement and velocity, its settings, which recognisers
// may run at the same time as it, and the StateUpdated notification the game handles.
// Input comes in as values ({finger, position, phase, time} batches and the time now):
// a recogniser never reads a clock or the engine's input. Leaves out: feeding every
// recogniser each frame and the rules between them (GestureManager).
#pragma once

#include "platform/core/Action.h"
#include "platform/core/Vector2.h"
#include "platform/gestures/GestureRecognizerState.h"
#include "platform/gestures/VelocityTracker.h"
#include "platform/input/Touch.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class GestureManager;

class GestureRecognizer {
  public:
    GestureRecognizer();
    virtual ~GestureRecognizer();
    GestureRecognizer(const GestureRecognizer&) = delete;
    GestureRecognizer& operator=(const GestureRecognizer&) = delete;

    // Raised on every state change, Possible included (a first finger went down). A
    // handler may call Reset() to drop the gesture; it must not destroy the recogniser.
    Action<GestureRecognizer&> StateUpdated;

    GestureRecognizerState state() const { return state_; }
    // Began or Executing: the gesture is running.
    bool running() const {
        return state_ == GestureRecognizerState::Began || state_ == GestureRecognizerState::Executing;
    }
    // Screen pixels, origin at the bottom-left corner, y up.
    Vector2 focus() const { return focus_; }
    float focusX() const { return focus_.x; }
    float focusY() const { return focus_.y; }
    // Focus movement since the previous update; zero outside Executing.
    Vector2 delta() const { return delta_; }
    float deltaX() const { return delta_.x; }
    float deltaY() const { return delta_.y; }
    // Velocity of the tracked touches' centre in pixels per second.
    Vector2 velocity() const { return velocity_.velocity(); }
    float velocityX() const { return velocity().x; }
    float velocityY() const { return velocity().y; }
    int trackedTouchCount() const { return static_cast<int>(touches_.size()); }

    // Settings. A finger beyond the maximum fails a gesture that has not begun (and is
    // ignored by one that is running); the gesture acts while at least the minimum is down.
    int minimumNumberOfTouchesToTrack = 1;
    int maximumNumberOfTouchesToTrack = 1;
    // The platform's view test: a touch is tracked only when it starts where this returns
    // true (for example over a screen area that passes gestures). Empty: everywhere.
    std::function<bool(Vector2 screenPoint)> passThroughTest;

    // Lets this recogniser and `other` run at the same time (both ways). By default a
    // running gesture keeps every other one from beginning, and a gesture that begins
    // fails the others that are still possible.
    void AllowSimultaneousExecution(GestureRecognizer& other);
    void DisallowSimultaneousExecution(GestureRecognizer& other);
    bool CanExecuteSimultaneously(const GestureRecognizer& other) const;

    // Back to Possible without a notification; the fingers now down are ignored until
    // they lift, so the interrupted gesture produces nothing more.
    void Reset();
    // Fails now (notifies Failed); the fingers now down are ignored until they lift.
    void Fail();

    // One instant of touch changes: events of distinct fingers sharing one time.
    void ProcessTouches(std::span<const TouchEvent> batch);
    // Time passing without touch changes (hold durations, time limits), same clock as
    // the events' times.
    void Update(double now);
    // Mouse-wheel steps at a screen point (positive: away from the user).
    virtual void ProcessWheel(Vector2 position, float steps, double now);

    // The library's distance unit is an inch of the screen (Screen::dpi() pixels);
    // speeds are units per second.
    static float UnitsToPixels(float units);
    // Whether `elapsed` seconds reach `limit`, allowing for the rounding of summed frame
    // times (a 0.6 s hold is reached at 0.6 s).
    static bool Reached(double elapsed, double limit) { return elapsed + 1e-6 >= limit; }

  protected:
    struct TrackedTouch {
        int fingerId = 0;
        Vector2 start;
        Vector2 position;
        bool ending = false;
    };

    // Hooks, in this order within one batch: moves (the touches with their new
    // positions, lifting ones included), then lifting (before those touches are dropped),
    // then the start of tracking (the first fingers, after Possible was notified), then a
    // change of the tracked set (after drops and additions).
    virtual void OnTouchesMoved(double /*time*/) {}
    virtual void OnTouchesLifting(double /*time*/) {}
    virtual void OnTrackingStarted(double /*time*/) {}
    virtual void OnTouchSetChanged(double /*time*/) {}
    virtual void OnTimePassed(double /*now*/) {}
    // A tracked touch was cancelled by the system while the gesture ran: ends it by
    // default (no product for gestures that count only on a clean lift: they fail).
    virtual void OnCanceledWhileRunning() { End(); }
    virtual void OnReset() {}

    const std::vector<TrackedTouch>& touches() const { return touches_; }
    int remainingTouchCount() const; // tracked touches not lifting in this batch
    Vector2 Centroid() const;
    bool AnyTouchMovedFurtherThan(float pixels) const;

    void SetState(GestureRecognizerState state);
    // Enters Began when no running gesture forbids it (else fails); false when it did not
    // begin or a handler reset it.
    bool TryBegin();
    // A discrete gesture that completes without running (a tap): Ended, or Failed when a
    // running gesture forbids it.
    void TryEndFromPossible();
    void End();
    void Execute();
    void IgnoreTrackedTouches();
    // Changes with every Reset or Fail: a hook that notified can compare it to see
    // whether it should stop.
    uint64_t generation() const { return generation_; }

    Vector2 focus_;
    Vector2 delta_;

  private:
    friend class GestureManager;

    TrackedTouch* FindTouch(int fingerId);
    bool IsIgnored(int fingerId) const;
    void Unignore(int fingerId);
    void HandleCancel();

    static inline uint64_t nextId_ = 1;
    uint64_t id_;
    GestureManager* manager_ = nullptr;
    std::vector<uint64_t> simultaneous_;
    GestureRecognizerState state_ = GestureRecognizerState::Possible;
    std::vector<TrackedTouch> touches_;
    std::vector<int> ignored_;
    VelocityTracker velocity_;
    uint64_t generation_ = 0;
};
