/*
 * Checks how a GestureManager shares touches and wheel steps among several recognisers: which of
 * them may run together, which one makes another fail, and where a touch must start to count. Most
 * tests use the fixture's own manager and hand it events with explicit times, so thresholds are
 * hit exactly. The EngineGestures tests instead queue events in Input and let the engine's frame
 * hooks carry them to the shared manager instance. Either way a recorder subscribed to a
 * recogniser collects its states, and the tests compare them as a trace.
 */
#include "GestureTestSupport.h"

#include "platform/core/Time.h"
#include "platform/gestures/PanGestureRecognizer.h"
#include "platform/gestures/ScaleGestureRecognizer.h"
#include "platform/gestures/TapGestureRecognizer.h"
#include "platform/input/Input.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

#include <cmath>
#include <memory>

using S = GestureRecognizerState;

namespace {
// A handler that drops the gesture when it begins, as the game's UI gate does.
struct Gate {
    // Resets the recogniser from inside its own notification. The reset sends no notification
    // itself, so a recorder that was called before the gate ends its trace with Began. One called
    // after it would read the state the reset left behind.
    void OnState(GestureRecognizer& g) {
        if (!open && g.state() == S::Began) {
            g.Reset();
        }
    }
    bool open = false;
};
} // namespace

TEST_F(GestureTest, FailuresAndResetIgnoreTheFingersUntilTheyLift) {
    TapGestureRecognizer tap;
    PanGestureRecognizer pan;
    manager.AddGesture(tap);
    manager.AddGesture(pan);
    GestureRecorder taps(tap);
    // The second finger lands at 0.05 s, before the first lifts. The two lifts at 0.1 s add
    // nothing to the trace, since a failed tap stays silent for the rest of the touch.
    Play({Down(0, 100, 100, 0.0), Down(1, 200, 100, 0.05), Up(0, 100, 100, 0.1), Up(1, 200, 100, 0.1)});
    EXPECT_EQ(taps.Trace(), "Possible Failed") << "a second finger fails a one-finger tap";

    taps.entries.clear();
    Play({Down(0, 100, 100, 1.0), {0, {100, 100}, TouchPhase::Canceled, 1.05}});
    EXPECT_EQ(taps.Trace(), "Possible Failed") << "a cancelled touch is no tap";

    GestureRecorder pans(pan);
    Gate gate;
    pan.StateUpdated.Add(&gate, &Gate::OnState);
    // The gate is closed, so the pan is reset on the move that starts it. The remaining moves and
    // the lift must not start it again, although the finger travels far enough.
    Play(Drag(0, {100, 100}, {200, 100}, 10, 2.0));
    EXPECT_EQ(pans.Trace(), "Possible Began") << "nothing after the reset, not even Ended";
    EXPECT_EQ(pan.state(), S::Possible);

    // The first drag lifted its finger at about 2.18 s, so the pan is ready again when the next
    // one starts at 3.0 s.
    gate.open = true;
    pans.entries.clear();
    Play(Drag(0, {100, 100}, {200, 100}, 10, 3.0));
    EXPECT_EQ(pans.Trace(), "Possible Began Executing Ended") << "the next touch is recognised again";
}

namespace {
// One pairing of pan and pinch, with the recognisers expected to reach Executing. One that does
// not is expected to have failed, not to be still waiting.
struct PairCase {
    const char* name;
    bool allowed;
    bool spreadFirst; // the fingers spread before the pair moves
    bool panRuns;
    bool pinchRuns;
};
class PinchAndPan : public GestureTest, public ::testing::WithParamInterface<PairCase> {};
} // namespace

TEST_P(PinchAndPan, RunTogetherOnlyWhenAllowed) {
    const PairCase& c = GetParam();
    PanGestureRecognizer pan;
    pan.maximumNumberOfTouchesToTrack = 2;
    ScaleGestureRecognizer scale;
    if (c.allowed) {
        pan.AllowSimultaneousExecution(scale);
    }
    // The permission was given on the pan, and it is read back here from the other side.
    EXPECT_EQ(scale.CanExecuteSimultaneously(pan), c.allowed) << "the permission goes both ways";
    manager.AddGesture(pan);
    manager.AddGesture(scale);
    GestureRecorder pans(pan);
    GestureRecorder pinches(scale);
    std::vector<TouchEvent> events{Down(1, 100, 300, 0.0), Down(2, 200, 300, 0.0)};
    // The fingers go from 100 px to 140 px apart while their centre stays at x 150. That is enough
    // to begin a pinch but gives the pan no movement, so the pinch is running before the pair
    // starts to move.
    if (c.spreadFirst) {
        events.push_back(Move(1, 80, 300, 0.02));
        events.push_back(Move(2, 220, 300, 0.02));
    }
    // Each round widens the pair by 10 px and lifts its centre by 10 px. Without the earlier
    // spread, round 1 puts the fingers at 95 and 205, so pan and pinch pass their thresholds in
    // the same frame and the order of registration decides.
    for (int i = 1; i <= 5; ++i) {
        float spread = c.spreadFirst ? 20.0f : 0.0f;
        events.push_back(Move(1, 100 - spread - 5.0f * i, 300.0f + 10.0f * i, 0.02 + i * 0.02));
        events.push_back(Move(2, 200 + spread + 5.0f * i, 300.0f + 10.0f * i, 0.02 + i * 0.02));
    }
    Play(events);

    EXPECT_EQ(pans.Saw(S::Executing), c.panRuns) << pans.Trace();
    EXPECT_EQ(pinches.Saw(S::Executing), c.pinchRuns) << pinches.Trace();
    EXPECT_EQ(pans.Saw(S::Failed), !c.panRuns);
    EXPECT_EQ(pinches.Saw(S::Failed), !c.pinchRuns);
}

INSTANTIATE_TEST_SUITE_P(Gestures, PinchAndPan,
                         ::testing::Values(PairCase{"Allowed", true, false, true, true},
                                           PairCase{"AllowedAfterSpreading", true, true, true, true},
                                           // The pan is registered first: beginning, it fails the pinch.
                                           PairCase{"BothStartTogether", false, false, true, false},
                                           // The running pinch keeps the pan from beginning.
                                           PairCase{"PinchRunsFirst", false, true, false, true}),
                         CaseName());

namespace {
// A drag from start to end, where equal points make a tap that is held for 11/60 s.
struct PassCase {
    const char* name;
    Vector2 start;
    Vector2 end;
    bool tapped;
    bool panned;
};
class PassThrough : public GestureTest, public ::testing::WithParamInterface<PassCase> {};
} // namespace

// The area test applies to the point where the finger goes down. A drag from 300 to 100 leaves the
// area and still pans, while one from 100 to 300 enters it too late and notifies nothing at all.
TEST_P(PassThrough, TouchesCountOnlyWhereTheyStart) {
    const PassCase& c = GetParam();
    // The pass area: the right half of a 400 px wide screen.
    auto overPassArea = [](Vector2 p) { return p.x >= 200.0f; };
    TapGestureRecognizer tap;
    PanGestureRecognizer pan;
    tap.passThroughTest = overPassArea;
    pan.passThroughTest = overPassArea;
    manager.AddGesture(tap);
    manager.AddGesture(pan);
    GestureRecorder taps(tap);
    GestureRecorder pans(pan);
    Play(Drag(0, c.start, c.end, 10));
    EXPECT_EQ(taps.Saw(S::Ended), c.tapped);
    EXPECT_EQ(pans.Saw(S::Began), c.panned);
    if (!c.tapped && !c.panned) {
        EXPECT_TRUE(taps.entries.empty() && pans.entries.empty()) << "not even Possible";
    }
}

INSTANTIATE_TEST_SUITE_P(Gestures, PassThrough,
                         ::testing::Values(PassCase{"TapOverArea", {300, 100}, {300, 100}, true, false},
                                           PassCase{"TapElsewhere", {100, 100}, {100, 100}, false, false},
                                           PassCase{"DragOverArea", {300, 100}, {100, 100}, false, true},
                                           PassCase{"DragIntoArea", {100, 100}, {300, 100}, false, false}),
                         CaseName());

namespace {
// The expected multiplier is 1.1 to the power of steps: 2 steps give 1.21, one step back gives 1 /
// 1.1, and half a step gives the square root of 1.1.
struct WheelCase {
    const char* name;
    float steps;
    float multiplier;
};
class WheelPinch : public GestureTest, public ::testing::WithParamInterface<WheelCase> {};
} // namespace

TEST_P(WheelPinch, ScalesAboutTheCursor) {
    ScaleGestureRecognizer scale;
    manager.AddGesture(scale);
    GestureRecorder pinches(scale);
    Wheel(GetParam().steps, {300, 400}, 1.0);
    // No finger is down, so there is no Possible: a single wheel step both begins and updates the
    // pinch within one frame.
    ASSERT_EQ(pinches.Trace(), "Began Executing");
    EXPECT_NEAR(scale.scaleMultiplier(), GetParam().multiplier, 1e-5f);
    EXPECT_EQ(scale.focus(), Vector2(300, 400));

    Wheel(GetParam().steps, {310, 400}, 1.1);
    // Began and Executing from the first step, plus one more Executing. The trace would hide the
    // repeat, so the entries are counted.
    EXPECT_EQ(pinches.entries.size(), 3u) << "the next step continues the same pinch";
    EXPECT_EQ(scale.focus(), Vector2(310, 400));
    // This is 0.15 s after the last step at 1.1 s, so the pinch still waits for another one.
    Idle(1.25);
    EXPECT_EQ(scale.state(), S::Executing);
    Idle(1.3);
    EXPECT_EQ(pinches.Trace(), "Began Executing Ended") << "ends 0.2 s after the last step";
}

INSTANTIATE_TEST_SUITE_P(Gestures, WheelPinch,
                         ::testing::Values(WheelCase{"OneStepIn", 1.0f, 1.1f},
                                           WheelCase{"TwoStepsIn", 2.0f, 1.21f},
                                           WheelCase{"OneStepOut", -1.0f, 1.0f / 1.1f},
                                           WheelCase{"HalfStepOfATouchpad", 0.5f, std::sqrt(1.1f)}),
                         CaseName());

TEST_F(GestureTest, AFingerEndsAWheelPinchAndTheWheelRespectsThePassArea) {
    ScaleGestureRecognizer scale;
    scale.passThroughTest = [](Vector2 p) { return p.y < 500.0f; };
    manager.AddGesture(scale);
    GestureRecorder pinches(scale);
    Wheel(1.0f, {300, 600}, 0.0);
    EXPECT_TRUE(pinches.entries.empty()) << "the cursor is outside the pass area";
    Wheel(1.0f, {300, 400}, 0.1);
    // The wheel pinch would have lasted until 0.3 s. The finger at 0.15 s ends it at once, and the
    // closing Possible already belongs to the new touch.
    Play({Down(0, 300, 400, 0.15)});
    EXPECT_EQ(pinches.Trace(), "Began Executing Ended Possible");
}

namespace {
// The engine's frame: input first, then the gesture manager's own hook.
class EngineGestures : public EngineFixture {
  protected:
    // The input hook has to be in place before a test registers its first gesture, because that is
    // when the manager attaches to the engine. Added later, it would come after the manager's hook
    // rather than before it.
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::SetDpi(100.0f);
        Input::Reset();
        Engine::Instance().AddFrameHook(FramePhase::Input,
                                        [] { Input::Update(Time::realtimeSinceStartupAsDouble()); });
    }
    void TearDown() override {
        Input::Reset();
        Screen::SetDpi(160.0f);
        EngineFixture::TearDown();
    }
    // Queues the event under the fixture clock's current time. The recognisers see nothing of it
    // until the next Step runs the input hook.
    void Touch(int finger, Vector2 p, TouchPhase phase) {
        Input::QueueTouch({finger, p, phase, clock.Now()});
    }
};
} // namespace

TEST_F(EngineGestures, TheManagerReadsTheFramesInput) {
    TapGestureRecognizer tap;
    PanGestureRecognizer pan;
    pan.maximumNumberOfTouchesToTrack = 2;
    ScaleGestureRecognizer scale;
    pan.AllowSimultaneousExecution(scale);
    // The element type is spelled out because it cannot be deduced from pointers to three
    // different classes.
    for (GestureRecognizer* g : std::initializer_list<GestureRecognizer*>{&tap, &pan, &scale}) {
        GestureManager::Instance().AddGesture(*g);
    }
    ASSERT_TRUE(GestureManager::Instance().attachedToEngine());
    GestureRecorder taps(tap);
    GestureRecorder pans(pan);

    Touch(0, {100, 100}, TouchPhase::Began);
    Step();
    Touch(0, {100, 100}, TouchPhase::Ended);
    Step();
    EXPECT_EQ(taps.Trace(), "Possible Ended");

    // A right-button drag arrives as fingers 100 and 101 moving together.
    Touch(100, {260, 300}, TouchPhase::Began);
    Touch(101, {340, 300}, TouchPhase::Began);
    Step();
    for (int i = 1; i <= 3; ++i) {
        Touch(100, {260.0f + 20 * i, 300}, TouchPhase::Moved);
        Touch(101, {340.0f + 20 * i, 300}, TouchPhase::Moved);
        Step();
    }
    // The first 20 px start the pan and are not counted. The other two moves add 20 px each.
    EXPECT_EQ(pans.SumOfDeltas(), Vector2(40, 0));

    Touch(100, {320, 300}, TouchPhase::Ended);
    Touch(101, {400, 300}, TouchPhase::Ended);
    // The wheel step arrives in the same frame as the two lifts, and the pinch has to start from
    // it all the same.
    Input::QueueScroll({50, 60}, 1.0f);
    Step();
    EXPECT_EQ(scale.state(), S::Executing);
    EXPECT_NEAR(scale.scaleMultiplier(), 1.1f, 1e-6f);
    EXPECT_EQ(scale.focus(), Vector2(50, 60));
    // 15 steps of 1/60 s are 0.25 s, past the 0.2 s a wheel pinch waits for its next step.
    Step(15);
    EXPECT_EQ(scale.state(), S::Ended) << "the wheel pinch ends on the engine's clock";
}

// The manager is a single instance that outlives both the recognisers and an engine reset. It has
// to drop a recogniser when that is destroyed, and attach anew after a reset, or later gestures
// would get no frames.
TEST_F(EngineGestures, RegisteringAfterAnEngineResetAttachesAgain) {
    {
        TapGestureRecognizer tap;
        GestureManager::Instance().AddGesture(tap);
        EXPECT_EQ(GestureManager::Instance().gestureCount(), 1);
    }
    EXPECT_EQ(GestureManager::Instance().gestureCount(), 0) << "a destroyed recogniser leaves the manager";
    Engine::Instance().Reset(&clock);
    EXPECT_FALSE(GestureManager::Instance().attachedToEngine());
    TapGestureRecognizer tap;
    GestureManager::Instance().AddGesture(tap);
    EXPECT_TRUE(GestureManager::Instance().attachedToEngine());
}
