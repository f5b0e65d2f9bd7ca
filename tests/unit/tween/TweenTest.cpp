/*
 * Drives tweens and sequences frame by frame and compares the transforms with values worked out by
 * hand. Step(n, dt) runs n frames of dt seconds, and tweens move only in those frames, so an
 * expected value follows from the summed time. A test makes its tweens, steps to a chosen moment,
 * then reads the transform, the tween handle or a callback counter. Linear ease turns a part-way
 * value into a plain proportion of the elapsed time.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"

#include <cmath>
#include <vector>

namespace {
class Tweens : public EngineFixture {
  protected:
    // The new object has no parent, so its local and world positions are the same and tests can
    // mix LocalMoveY with position().
    Transform* Make(const char* name) { return GameObject::Create(name)->transform(); }
    // Reads x alone; this stands for the whole scale only while the three axes are scaled alike,
    // as the Scale tweens here do.
    float ScaleOf(Transform* t) const { return t->localScale().x; }
};

// Makes a tween in its first Update, as game code does.
class TweensInUpdate : public Component {
  public:
    // Update runs every frame, so the flag keeps it to one tween; without it each frame would
    // start another MoveX on the same transform.
    void Update() override {
        if (!made) {
            made = true;
            TransformTweens::MoveX(transform(), 10.0f, 1.0f).SetEase(Ease::Linear);
        }
    }
    bool made = false;
};
} // namespace

TEST_F(Tweens, PlaysFromTheNextFrameByDeltaTimeToTheExactEnd) {
    Transform* t = Make("a");
    int completions = 0;
    Tween tween =
        TransformTweens::Scale(t, 2.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(ScaleOf(t), 1.0f) << "nothing happens before a frame";
    // A quarter of the way from scale 1 to 2 gives 1.25; the three steps after it complete the
    // full second.
    Step(1, 0.25);
    EXPECT_FLOAT_EQ(ScaleOf(t), 1.25f);
    Step(3, 0.25);
    EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(tween.IsComplete());
    // Frames after the end must not run the completion callback a second time.
    Step(2, 0.25);
    EXPECT_EQ(completions, 1);

    Tween instant = TransformTweens::MoveY(t, 3.0f, 0.0f);
    Step(1, 0.25);
    EXPECT_EQ(t->position().y, 3.0f) << "a tween over 0 s lands on the next frame";
    EXPECT_TRUE(instant.IsComplete());

    // Made during a frame's Update: the first step is the next frame's.
    auto* maker = GameObject::Create("maker")->AddComponent<TweensInUpdate>();
    Step(1, 0.25);
    // Without this check the zero position below would also pass if Update had never run and no
    // tween existed.
    ASSERT_TRUE(maker->made);
    EXPECT_EQ(maker->transform()->position().x, 0.0f);
    Step(1, 0.25);
    EXPECT_FLOAT_EQ(maker->transform()->position().x, 2.5f);

    // Made earlier in the frame than the tweens play (by an input handler): the same.
    Transform* early = Make("early");
    // The hook runs in each frame's Input phase, so the lambda keeps its own made flag (hence
    // mutable) and starts the tween only once.
    Engine::Instance().AddFrameHook(FramePhase::Input, [early, made = false]() mutable {
        if (!made) {
            made = true;
            TransformTweens::MoveX(early, 10.0f, 1.0f).SetEase(Ease::Linear);
        }
    });
    Step(1, 0.25);
    EXPECT_EQ(early->position().x, 0.0f);
    Step(1, 0.25);
    EXPECT_FLOAT_EQ(early->position().x, 2.5f);
}

TEST_F(Tweens, DelayEaseAndUnscaledTime) {
    Transform* a = Make("a");
    Transform* b = Make("b");
    // The move runs from 0.5 s to 1 s. After three steps, 0.75 s, it is half done, and InQuad
    // turns 0.5 into 0.25.
    TransformTweens::MoveX(a, 1.0f, 0.5f).SetDelay(0.5f).SetEase(Ease::InQuad);
    Step(2, 0.25);
    EXPECT_EQ(a->position().x, 0.0f) << "still waiting";
    Step(1, 0.25);
    EXPECT_FLOAT_EQ(a->position().x, 0.25f) << "InQuad at half time";

    // With a time scale of 0 the scaled tween gets no time, while the one that ignores it receives
    // the full 0.5 s and finishes.
    Time::setTimeScale(0.0f);
    TransformTweens::MoveX(a, 5.0f, 0.5f);
    TransformTweens::MoveX(b, 5.0f, 0.5f).SetIgnoreTimeScale();
    Step(2, 0.25);
    EXPECT_FLOAT_EQ(a->position().x, 0.25f) << "a paused game stops scaled tweens";
    EXPECT_EQ(b->position().x, 5.0f);
}

TEST_F(Tweens, SequenceTimingOnTheVirtualClock) {
    // The camera's zoom demonstration, with a move joined to its last part.
    Transform* root = Make("root");
    root->setLocalScale({3, 3, 3});
    std::vector<double> calls;
    Sequence seq = Sequence::Create();
    seq.Append(TransformTweens::Scale(root, 1.0f, 0.15f).SetEase(Ease::Linear))
        .Append(TransformTweens::Scale(root, 1.5f, 0.675f).SetEase(Ease::Linear))
        .AppendInterval(0.7f)
        .Append(TransformTweens::Scale(root, 1.0f, 0.675f))
        .Join(TransformTweens::MoveX(root, 3.0f, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { calls.push_back(Time::timeAsDouble()); })
        .InsertCallback(0.15f, [&] { calls.push_back(Time::timeAsDouble()); });
    // 0.15 + 0.675 + 0.7 + 0.675 = 2.2 s. The joined move starts with the last scale, at 1.525 s,
    // and is shorter than it, so it adds nothing.
    EXPECT_FLOAT_EQ(seq.Duration(), 2.2f);

    struct Expect {
        int frame; // of 0.025 s
        float scale;
        float x;
    };
    // The frame numbers count from the start, in rising order. A negative scale means that the
    // scale is not compared: at frame 71 the last part, which has no Linear ease, is under way.
    // The move is then (1.775 - 1.525) / 0.5 = half done, so x is 1.5.
    const Expect expected[] = {
        {6, 1.0f, 0.0f},   // 0.15 s: the first part is done
        {33, 1.5f, 0.0f},  // 0.825 s: the second
        {60, 1.5f, 0.0f},  // 1.5 s: in the pause
        {71, -1.0f, 1.5f}, // 1.775 s: half-way through the joined move
        {88, 1.0f, 3.0f},  // 2.2 s: the end
    };
    int frame = 0;
    for (const Expect& e : expected) {
        // Steps only the difference from the previous row: 6, 27, 27, 11 and 17 frames.
        Step(e.frame - frame, 0.025);
        frame = e.frame;
        SCOPED_TRACE(frame);
        if (e.scale > 0.0f) {
            EXPECT_NEAR(ScaleOf(root), e.scale, 1e-5f);
        }
        EXPECT_NEAR(root->position().x, e.x, 1e-5f);
    }
    EXPECT_FALSE(seq.IsPlaying());
    // Stops the test here if a callback is missing, since the next lines index the vector.
    ASSERT_EQ(calls.size(), 2u);
    // The inserted callback was added last but fires first, because InsertCallback takes a time
    // from the start of the sequence.
    EXPECT_NEAR(calls[0], 0.15, 1e-6);
    EXPECT_NEAR(calls[1], 2.2, 1e-6);
}

TEST_F(Tweens, ABigStepFinishesEarlierPartsBeforeLaterOnesStart) {
    Transform* root = Make("root");
    root->setLocalScale({3, 3, 3});
    Sequence seq = Sequence::Create();
    seq.Append(TransformTweens::Scale(root, 1.0f, 0.15f).SetEase(Ease::Linear))
        .Append(TransformTweens::Scale(root, 1.5f, 0.6f).SetEase(Ease::Linear));
    // One step crosses the border between the parts. The first uses 0.15 s, and the other 0.15 s
    // is a quarter of the second part, so the scale is 1 + 0.5 * 0.25 = 1.125. Had the second part
    // taken its start value before the first finished, it would start from 3 and give 2.625.
    Step(1, 0.3);
    EXPECT_NEAR(ScaleOf(root), 1.0f + 0.5f * (0.15f / 0.6f), 1e-5f) << "the second part starts from 1";
}

TEST_F(Tweens, KillByTargetStopsItsTweensAndSequenceParts) {
    Transform* a = Make("a");
    Transform* b = Make("b");
    TransformTweens::MoveX(a, 10.0f, 1.0f).SetEase(Ease::Linear);
    TransformTweens::Scale(a, 2.0f, 1.0f).SetEase(Ease::Linear);
    Tween other = TransformTweens::MoveX(b, 10.0f, 1.0f).SetEase(Ease::Linear);
    bool sequenceDone = false;
    Sequence seq = Sequence::Create();
    seq.Append(TransformTweens::LocalMoveY(a, 4.0f, 0.5f))
        .Join(TransformTweens::LocalMoveY(b, 4.0f, 0.5f).SetEase(Ease::Linear))
        .OnComplete([&] { sequenceDone = true; });
    Step(1, 0.25);
    EXPECT_TRUE(Tween::IsTweening(a));

    // The sequence itself is not killed: its part on b plays on and its OnComplete still runs.
    EXPECT_EQ(Tween::Kill(a), 3) << "two tweens and one sequence part";
    EXPECT_FALSE(Tween::IsTweening(a));
    const Vector3 frozen = a->position();
    // Brings the time to 1.25 s, past the 1 s move of b. The scale of a stays at the 1.25 it had
    // reached after the first 0.25 s.
    Step(4, 0.25);
    EXPECT_EQ(a->position(), frozen);
    EXPECT_FLOAT_EQ(ScaleOf(a), 1.25f);
    EXPECT_EQ(b->position(), Vector3(10, 4, 0)) << "the other object's tweens play on";
    EXPECT_TRUE(sequenceDone);
    EXPECT_FALSE(other.IsPlaying());

    int completed = 0;
    TransformTweens::MoveX(b, 0.0f, 1.0f).OnComplete([&] { ++completed; });
    Step(1, 0.25);
    // With true the tween ends at its target and runs OnComplete. The count is 1 because the
    // earlier tweens on b have finished and are no longer counted.
    EXPECT_EQ(Tween::Kill(b, true), 1);
    EXPECT_EQ(b->position().x, 0.0f) << "completing jumps to the end";
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tween::Kill(nullptr), 0);
}

TEST_F(Tweens, ADestroyedTargetMakesItsTweensDoNothing) {
    GameObject* doomed = GameObject::Create("doomed");
    Transform* kept = Make("kept");
    bool completed = false;
    bool sequenceDone = false;
    Tween tween =
        TransformTweens::MoveX(doomed->transform(), 10.0f, 1.0f).OnComplete([&] { completed = true; });
    Sequence seq = Sequence::Create();
    seq.Append(TransformTweens::Scale(doomed->transform(), 2.0f, 0.5f))
        .Append(TransformTweens::Scale(kept, 2.0f, 0.5f))
        .AppendCallback([&] { sequenceDone = true; });
    // Destroys the target a quarter of the way through its own tween and half-way through the
    // first sequence part. The six steps after that pass the end of both.
    Step(1, 0.25);
    Object::Destroy(doomed);
    Step(6, 0.25);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_FALSE(completed) << "no completion for a tween that never got to its end";
    // The second part still gets its full 0.5 s and ends at exactly 2.
    EXPECT_EQ(kept->localScale(), Vector3(2, 2, 2)) << "the sequence goes on without the lost part";
    EXPECT_TRUE(sequenceDone);
}

namespace {
// Angles about z in degrees; halfway is the expected angle after half the time on the shorter way
// round.
struct RotationCase {
    float from;
    float to;
    float halfway;
};
class ShortestRotation : public Tweens, public ::testing::WithParamInterface<RotationCase> {};
} // namespace

// From 350 to 10 the short way is +20 degrees through 0, not -340 through 180. From 0 to 270 it is
// -90, so half-way is -45.
TEST_P(ShortestRotation, HalfwayIsOnTheShortArc) {
    const RotationCase& c = GetParam();
    Transform* star = Make("star");
    star->setEulerAngles({0, 0, c.from});
    TransformTweens::Rotate(star, {0, 0, c.to}, 1.0f).SetEase(Ease::Linear);
    Step(2, 0.25);
    // Compares orientations instead of Euler angles, since 350 and -10 are the same rotation but
    // different numbers.
    EXPECT_LT(Quaternion::Angle(star->rotation(), Quaternion::Euler(0, 0, c.halfway)), 0.05f);
    Step(2, 0.25);
    EXPECT_LT(Quaternion::Angle(star->rotation(), Quaternion::Euler(0, 0, c.to)), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Tweens, ShortestRotation,
                         ::testing::Values(RotationCase{350, 10, 0}, RotationCase{10, 350, 0},
                                           RotationCase{0, -45, -22.5f}, RotationCase{0, 270, -45},
                                           RotationCase{-170, 170, 180}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so a
                             // minus sign becomes a word: {-170, 170} is named FromMinus170To170.
                             // The cast drops any fraction, so cases that differ only there would
                             // get the same name.
                             auto angle = [](float degrees) {
                                 return (degrees < 0 ? "Minus" : "") +
                                        std::to_string(static_cast<int>(std::abs(degrees)));
                             };
                             return "From" + angle(info.param.from) + "To" + angle(info.param.to);
                         });

TEST_F(Tweens, LoopsRestartYoyoAndForever) {
    Transform* a = Make("a");
    Transform* b = Make("b");
    Transform* c = Make("c");
    Tween restart = TransformTweens::MoveX(a, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(3);
    Tween yoyo = TransformTweens::MoveX(b, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Tween forever = TransformTweens::MoveX(c, 1.0f, 0.5f).SetLoops(-1);
    int ticks = 0;
    Sequence seq = Sequence::Create();
    seq.AppendInterval(0.25f).AppendCallback([&] { ++ticks; }).SetLoops(3);
    EXPECT_FLOAT_EQ(restart.Duration(), 1.5f);

    // At 0.75 s the restarting tween is 0.25 s into its second loop, and the yoyo is 0.25 s into
    // its way back, so both stand at 0.5.
    Step(3, 0.25);
    EXPECT_FLOAT_EQ(a->position().x, 0.5f) << "second loop, half-way";
    EXPECT_FLOAT_EQ(b->position().x, 0.5f) << "coming back";
    // 1 s is the end of the second yoyo loop, which finishes at the start value, not at the
    // target.
    Step(1, 0.25);
    EXPECT_EQ(b->position().x, 0.0f);
    EXPECT_FALSE(yoyo.IsPlaying());
    Step(2, 0.25);
    EXPECT_EQ(a->position().x, 1.0f);
    EXPECT_FALSE(restart.IsPlaying());
    EXPECT_EQ(ticks, 3) << "each loop of the sequence calls back again";
    // Ten more seconds are twenty more loops of the endless tween.
    Step(40, 0.25);
    EXPECT_TRUE(forever.IsPlaying());
}

TEST_F(Tweens, HandlesAndSequencesRefuseWhatTheyCannotDo) {
    ScopedLogCapture log;
    Transform* a = Make("a");
    // A handle without a tween accepts calls and does nothing.
    Tween empty;
    EXPECT_FALSE(empty.IsPlaying());
    empty.Kill();
    empty.SetDelay(1.0f);

    Tween played = TransformTweens::MoveX(a, 1.0f, 1.0f);
    Sequence seq = Sequence::Create();
    seq.Append(TransformTweens::Scale(a, 2.0f, 0.5f));
    Step(1, 0.25);
    seq.Append(TransformTweens::MoveY(a, 1.0f, 1.0f));
    EXPECT_TRUE(log.Contains(LogType::Warning, "the sequence already plays"));
    Sequence other = Sequence::Create();
    other.Append(played);
    EXPECT_TRUE(log.Contains(LogType::Warning, "a tween that already played"));
    played.SetLoops(3);
    EXPECT_TRUE(log.Contains(LogType::Warning, "SetLoops ignored"));
    // A refused call leaves the length alone: three loops would have made 3 s, and the appended
    // move would have made the sequence 1.5 s long.
    EXPECT_FLOAT_EQ(played.Duration(), 1.0f);
    EXPECT_FLOAT_EQ(seq.Duration(), 0.5f);
}

TEST_F(Tweens, AnEngineResetDropsEveryTween) {
    Transform* a = Make("a");
    Tween tween = TransformTweens::MoveX(a, 1.0f, 1.0f);
    // The handle made before the reset stays usable afterwards and reports that it no longer
    // plays.
    Engine::Instance().Reset(&clock);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(TweenRunner::Instance().playingCount(), 0);

    Transform* b = Make("b");
    TransformTweens::MoveX(b, 1.0f, 0.5f);
    Step(2, 0.25);
    EXPECT_EQ(b->position().x, 1.0f) << "tweens made after the reset play";
}
