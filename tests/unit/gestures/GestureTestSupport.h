// Helpers for the gesture tests: touch events as tables, a manager fed frame by frame,
// and a recorder of the states a recogniser notifies.
#pragma once

#include "platform/device/Screen.h"
#include "platform/gestures/GestureManager.h"
#include "platform/gestures/GestureRecognizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline TouchEvent Down(int finger, float x, float y, double t) {
    return {finger, {x, y}, TouchPhase::Began, t};
}
inline TouchEvent Move(int finger, float x, float y, double t) {
    return {finger, {x, y}, TouchPhase::Moved, t};
}
inline TouchEvent Up(int finger, float x, float y, double t) {
    return {finger, {x, y}, TouchPhase::Ended, t};
}

// Every notification of one recogniser, with what it reported at that moment.
class GestureRecorder {
  public:
    struct Entry {
        GestureRecognizerState state;
        Vector2 focus;
        Vector2 delta;
        Vector2 velocity;
    };

    explicit GestureRecorder(GestureRecognizer& gesture) {
        gesture.StateUpdated.Add(this, &GestureRecorder::OnState);
    }

    void OnState(GestureRecognizer& g) { entries.push_back({g.state(), g.focus(), g.delta(), g.velocity()}); }

    // The notified states, e.g. "Possible Began Executing Ended"; repeats of Executing
    // collapse into one.
    std::string Trace() const;
    bool Saw(GestureRecognizerState state) const;
    const Entry* Last(GestureRecognizerState state) const;
    Vector2 SumOfDeltas() const;

    std::vector<Entry> entries;
};

// A manager fed by hand, on a screen of 100 pixels per unit.
class GestureTest : public ::testing::Test {
  protected:
    void SetUp() override { Screen::SetDpi(100.0f); }
    void TearDown() override { Screen::SetDpi(160.0f); }

    // Feeds the events instant by instant, one frame per distinct time, ending each frame
    // at that time.
    void Play(const std::vector<TouchEvent>& events);
    void Frame(const std::vector<TouchEvent>& events, double now) {
        manager.ProcessFrame(events, 0.0f, {}, now);
    }
    void Wheel(float steps, Vector2 at, double now) { manager.ProcessFrame({}, steps, at, now); }
    void Idle(double now) { manager.ProcessFrame({}, 0.0f, {}, now); }

    GestureManager manager;
};

// A straight drag of one finger: down at `from`, `steps` moves 1/60 s apart to `to`, then
// up at `to` `holdBeforeUp` seconds after the last move.
std::vector<TouchEvent> Drag(int finger, Vector2 from, Vector2 to, int steps, double start = 0.0,
                             double holdBeforeUp = 1.0 / 60.0);
