/*
 * Checks each recogniser's own rules: distance and time limits, the movement and velocity it
 * reports, and the order of its states. Every test registers its recognisers with the fixture's
 * manager, attaches recorders, and plays a table of timed touches. Results are read from the
 * recorders, since values such as a pinch's multiplier go back to neutral when the gesture ends.
 * Limits are approached from both sides where it matters, for instance just before and exactly at
 * the long press time.
 */
#include "GestureTestSupport.h"

#include "platform/gestures/LongPressGestureRecognizer.h"
#include "platform/gestures/PanGestureRecognizer.h"
#include "platform/gestures/ScaleGestureRecognizer.h"
#include "platform/gestures/SwipeGestureRecognizer.h"
#include "platform/gestures/TapGestureRecognizer.h"
#include "support/CaseName.h"

#include <cmath>

using S = GestureRecognizerState;

// 100 pixels per unit: the tap allows 10 px of movement, the pan begins past 5 px.
namespace {
// One finger that goes down at x 100, moves by movePixels at 0.05 s and lifts at upAt. Without
// withPan the pan is not given to the manager, so its recorder stays empty.
struct TapPanCase {
    const char* name;
    float movePixels;
    double upAt;
    bool withPan;
    bool tapped;
    bool panned;
};

class TapVersusPan : public GestureTest, public ::testing::WithParamInterface<TapPanCase> {};
} // namespace

// The 8 px cases are the telling pair. That distance lies between the pan's 5 px and the tap's 10
// px, so the same drag is a tap when alone and fails once a pan is there to claim it.
TEST_P(TapVersusPan, ThresholdsDecide) {
    const TapPanCase& c = GetParam();
    TapGestureRecognizer tap;
    PanGestureRecognizer pan;
    // The pan first: when the finger lifts it has ended before the tap looks, so only the
    // pan failing the tap when it began keeps the drag from also being a tap.
    if (c.withPan) {
        manager.AddGesture(pan);
    }
    manager.AddGesture(tap);
    GestureRecorder taps(tap);
    GestureRecorder pans(pan);
    Play({Down(0, 100, 100, 0.0), Move(0, 100 + c.movePixels, 100, 0.05),
          Up(0, 100 + c.movePixels, 100, c.upAt)});

    EXPECT_EQ(taps.Trace(), c.tapped ? "Possible Ended" : "Possible Failed");
    EXPECT_EQ(pans.Saw(S::Began), c.panned);
    if (c.tapped) {
        EXPECT_EQ(tap.focus(), Vector2(100, 100)) << "a tap's focus is where it went down";
    }
}

INSTANTIATE_TEST_SUITE_P(Gestures, TapVersusPan,
                         ::testing::Values(TapPanCase{"Still", 0, 0.1, true, true, false},
                                           TapPanCase{"JitterBelowPanThreshold", 4, 0.1, true, true, false},
                                           TapPanCase{"DragPastPanThreshold", 8, 0.1, true, false, true},
                                           TapPanCase{"SameDragWithoutPan", 8, 0.1, false, true, false},
                                           TapPanCase{"DragPastTapThreshold", 15, 0.1, false, false, false},
                                           TapPanCase{"HeldPastTimeLimit", 0, 0.6, true, false, false}),
                         CaseName());

TEST_F(GestureTest, PanStepsAddUpAndFingersJoiningOrLeavingDoNotJump) {
    PanGestureRecognizer pan;
    pan.maximumNumberOfTouchesToTrack = 2;
    manager.AddGesture(pan);
    GestureRecorder pans(pan);
    // Finger 0 starts the pan at 110 and then moves 40 px. Finger 1 shifts the centre from (150,
    // 100) to (275, 250) by landing, which must not count. Both then move 10 px, finger 0 lifts,
    // and finger 1 moves by (10, 10). The steps 40, 10 and 10 make 60 across, with 10 up.
    Play({Down(0, 100, 100, 0.00), Move(0, 110, 100, 0.02), Move(0, 150, 100, 0.04), Down(1, 400, 400, 0.06),
          Move(0, 160, 100, 0.08), Move(1, 410, 400, 0.08), Up(0, 160, 100, 0.10), Move(1, 420, 410, 0.12),
          Up(1, 420, 410, 0.14)});

    EXPECT_EQ(pans.Trace(), "Possible Began Executing Ended");
    EXPECT_EQ(pans.SumOfDeltas(), Vector2(60, 10)) << "movement after the pan began";
    for (const auto& e : pans.entries) {
        // The largest real step is 40 px. Counting a shift of the centre as movement would give a
        // step of well over 100 px.
        EXPECT_LE(e.delta.magnitude(), 40.0f) << "no step from the centre jumping";
    }
}

TEST_F(GestureTest, TwoFingersMovingTogetherPanWithoutPinching) {
    // The desktop's right-button drag: fingers 100 and 101, 80 px apart, moving as one.
    PanGestureRecognizer pan;
    pan.maximumNumberOfTouchesToTrack = 2;
    ScaleGestureRecognizer scale;
    TapGestureRecognizer tap;
    pan.AllowSimultaneousExecution(scale);
    manager.AddGesture(tap);
    manager.AddGesture(pan);
    manager.AddGesture(scale);
    GestureRecorder pans(pan);
    GestureRecorder scales(scale);
    GestureRecorder taps(tap);
    std::vector<TouchEvent> events{Down(100, 260, 300, 0), Down(101, 340, 300, 0)};
    for (int i = 1; i <= 10; ++i) {
        events.push_back(Move(100, 260.0f + 10 * i, 300, i / 60.0));
        events.push_back(Move(101, 340.0f + 10 * i, 300, i / 60.0));
    }
    events.push_back(Up(100, 360, 300, 11 / 60.0));
    events.push_back(Up(101, 440, 300, 11 / 60.0));
    Play(events);

    EXPECT_EQ(pans.Trace(), "Possible Began Executing Ended");
    // Ten moves of 10 px each: the first is used up in starting the pan, and the other nine are
    // reported.
    EXPECT_EQ(pans.SumOfDeltas(), Vector2(90, 0)) << "the first 10 px start the pan";
    // The fingers stay 80 px apart throughout, so the pinch has no change of distance to begin
    // with, although it would be allowed to run beside the pan.
    EXPECT_FALSE(scales.Saw(S::Began));
    EXPECT_EQ(taps.Trace(), "Possible Failed") << "two fingers are not a one-finger tap";
}

namespace {
// One straight drag and the velocity expected at its end. The velocity is compared only when ended
// is true, so the failing cases leave it empty.
struct SwipeCase {
    const char* name;
    Vector2 from;
    Vector2 to;
    int steps;
    double holdBeforeUp;
    SwipeGestureRecognizerDirection direction;
    bool ended;
    Vector2 velocity;
};

class SwipeVelocity : public GestureTest, public ::testing::WithParamInterface<SwipeCase> {};
} // namespace

// Drag spaces its moves 1/60 s apart, so 100 px in 10 steps is 10 px per step, or 600 px/s. The
// single step of 20 px gives 1200 px/s, and its lift shares the frame of that only move, so the
// swipe must be recognised in the very frame it ends.
TEST_P(SwipeVelocity, ReleaseVelocityInPixelsPerSecond) {
    const SwipeCase& c = GetParam();
    SwipeGestureRecognizer swipe;
    swipe.direction = c.direction;
    // The limits are set so low (0.01 unit is 1 px here) that the direction and the speed at
    // release decide the outcome. In the stopped case the finger rests for 0.3 s before lifting,
    // and the earlier speed must no longer count.
    swipe.minimumDistanceUnits = 0.01f;
    swipe.minimumSpeedUnits = 0.01f;
    swipe.directionThreshold = 0.01f;
    swipe.endMode = SwipeGestureRecognizerEndMode::EndWhenTouchEnds;
    manager.AddGesture(swipe);
    GestureRecorder swipes(swipe);
    Play(Drag(0, c.from, c.to, c.steps, 0.0, c.holdBeforeUp));

    ASSERT_EQ(swipes.Saw(S::Ended), c.ended) << swipes.Trace();
    if (c.ended) {
        const auto* end = swipes.Last(S::Ended);
        EXPECT_NEAR(end->velocity.x, c.velocity.x, 1.0f);
        EXPECT_NEAR(end->velocity.y, c.velocity.y, 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, SwipeVelocity,
    ::testing::Values(
        SwipeCase{
            "Right", {100, 100}, {200, 100}, 10, 0.0, SwipeGestureRecognizerDirection::Any, true, {600, 0}},
        SwipeCase{"UpLeft",
                  {300, 300},
                  {240, 360},
                  6,
                  0.0,
                  SwipeGestureRecognizerDirection::Any,
                  true,
                  {-600, 600}},
        SwipeCase{"FastStartAtLiftOnly",
                  {0, 0},
                  {0, -20},
                  1,
                  0.0,
                  SwipeGestureRecognizerDirection::Down,
                  true,
                  {0, -1200}},
        SwipeCase{"StoppedBeforeLifting",
                  {100, 100},
                  {200, 100},
                  10,
                  0.3,
                  SwipeGestureRecognizerDirection::Any,
                  false,
                  {}},
        SwipeCase{"WrongDirection",
                  {100, 100},
                  {200, 100},
                  10,
                  0.0,
                  SwipeGestureRecognizerDirection::Left,
                  false,
                  {}}),
    CaseName());

namespace {
// Multiplies the pinch's scale changes, as the camera does with them.
struct PinchLog {
    // Each multiplier is relative to the previous update, so their product is the total scale
    // since the pinch began. The cast requires that this is subscribed to scale recognisers only.
    void OnState(GestureRecognizer& g) {
        if (g.state() == S::Executing) {
            scale *= static_cast<ScaleGestureRecognizer&>(g).scaleMultiplier();
            focus = g.focus();
            ++updates;
        }
    }
    float scale = 1.0f;
    Vector2 focus;
    int updates = 0;
};
} // namespace

TEST_F(GestureTest, PinchScaleFromWhereItBeganAboutTheFingersCentre) {
    ScaleGestureRecognizer scale;
    manager.AddGesture(scale);
    PinchLog log;
    scale.StateUpdated.Add(&log, &PinchLog::OnState);
    GestureRecorder pinches(scale);
    // The scale counts from the 110 px at which the pinch began, not from the 100 px at touch
    // down: 220 / 110 is 2, where 220 / 100 would be 2.2. The last move keeps 220 px and so
    // multiplies by 1, but it takes the centre to ((60 + 280) / 2, 320), which is (170, 320).
    Play({Down(1, 100, 300, 0.0), Down(2, 200, 300, 0.0),
          Move(1, 98, 300, 0.02),                          // 102 px apart: below the 5 px threshold
          Move(1, 95, 300, 0.04), Move(2, 205, 300, 0.04), // 110 px: begins here
          Move(1, 40, 300, 0.06), Move(2, 260, 300, 0.06), // 220 px
          Move(1, 60, 320, 0.08), Move(2, 280, 320, 0.08), // same distance, moved: focus follows
          Up(1, 60, 320, 0.10)});

    EXPECT_EQ(pinches.Trace(), "Possible Began Executing Ended");
    EXPECT_FLOAT_EQ(log.scale, 2.0f);
    EXPECT_EQ(log.focus, Vector2(170, 320));
    EXPECT_EQ(log.updates, 2);
    EXPECT_FLOAT_EQ(scale.scaleMultiplier(), 1.0f) << "1 once ended";
}

TEST_F(GestureTest, LongPressBeginsWhenHeldLongEnough) {
    LongPressGestureRecognizer press;
    manager.AddGesture(press);
    GestureRecorder presses(press);
    Play({Down(0, 100, 100, 0.0), Move(0, 103, 100, 0.2)});
    // These frames carry no events, so the press has to begin from the passing of time alone. At
    // 0.59 s it still waits, and 0.6 s is already enough.
    Idle(0.59);
    EXPECT_EQ(press.state(), S::Possible);
    Idle(0.6);
    ASSERT_EQ(press.state(), S::Began);
    // The focus is where the finger is now, including the 3 px drift, and not where it went down
    // as for a tap.
    EXPECT_EQ(press.focus(), Vector2(103, 100));
    // The 20 px move would fail a press that is still waiting, but one that has begun reports it
    // as movement.
    Play({Move(0, 123, 100, 0.7), Up(0, 123, 100, 0.8)});
    EXPECT_EQ(presses.Trace(), "Possible Began Executing Ended");
    EXPECT_EQ(presses.SumOfDeltas(), Vector2(20, 0));
}

namespace {
// A touch sequence that breaks one condition of the press at 0.3 s, half way to the time it needs.
struct PressFailure {
    const char* name;
    std::vector<TouchEvent> events;
};
class LongPressFails : public GestureTest, public ::testing::WithParamInterface<PressFailure> {};
} // namespace

TEST_P(LongPressFails, BeforeItsTime) {
    LongPressGestureRecognizer press;
    manager.AddGesture(press);
    GestureRecorder presses(press);
    Play(GetParam().events);
    // Runs the clock far past the press time. In two of the cases a finger is still down, and a
    // failed press must not begin after all.
    Idle(2.0);
    EXPECT_EQ(presses.Trace(), "Possible Failed");
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, LongPressFails,
    ::testing::Values(PressFailure{"LiftedEarly", {Down(0, 100, 100, 0.0), Up(0, 100, 100, 0.3)}},
                      PressFailure{"MovedTooFar", {Down(0, 100, 100, 0.0), Move(0, 120, 100, 0.3)}},
                      PressFailure{"SecondFinger", {Down(0, 100, 100, 0.0), Down(1, 300, 100, 0.3)}}),
    CaseName());

// No frame falls between the touch and the lift at 0.65 s, so the press first learns in the frame
// of the lift that 0.6 s have passed. It then reports Began and Ended together, with no Executing
// between them.
TEST_F(GestureTest, HeldLongEnoughAndLiftedBeforeAnUpdateStillCounts) {
    LongPressGestureRecognizer press;
    manager.AddGesture(press);
    GestureRecorder presses(press);
    Play({Down(0, 100, 100, 0.0), Up(0, 100, 100, 0.65)});
    EXPECT_EQ(presses.Trace(), "Possible Began Ended");
}
