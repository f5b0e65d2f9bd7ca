/*
 * Starts coroutines on a component and checks at which point of which frame each kind of wait lets
 * them go on. The component keeps its own log, where LateUpdate leaves a line with the frame
 * number, so the place of a resumed routine can be read from its neighbours. The later tests count
 * what the scheduler still holds after routines were stopped.
 */
#include "platform/core/GameObject.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

namespace {
// Holds one routine for each kind of wait. The log is a member, so each runner starts with an
// empty one.
class Runner : public Component {
  public:
    std::vector<std::string> log;
    bool flag = false;

    Routine Seconds() {
        log.push_back("begin");
        co_await WaitForSeconds{0.5f};
        log.push_back("after 0.5");
    }
    Routine Frames() {
        co_await NextFrame{};
        log.push_back("frame " + std::to_string(Time::frameCount()));
        co_await NextFrame{};
        log.push_back("frame " + std::to_string(Time::frameCount()));
    }
    Routine EndOfFrame() {
        co_await WaitForEndOfFrame{};
        log.push_back("end of frame " + std::to_string(Time::frameCount()));
    }
    Routine Condition() {
        // The condition reads the member through this, so it sees a later change of the flag, but
        // it needs the runner to be alive for as long as it is asked.
        co_await WaitUntil{[this] { return flag; }};
        log.push_back("condition");
    }
    Routine Child() {
        log.push_back("child start");
        co_await NextFrame{};
        log.push_back("child end");
    }
    Routine Parent() {
        // Waiting on another routine suspends this one until the child has run to its end.
        co_await Child();
        log.push_back("parent after child");
    }
    Routine Realtime() {
        co_await WaitForSecondsRealtime{1.0f};
        log.push_back("realtime");
    }
    // Has no end of its own, so it can only go away by being stopped from outside.
    Routine Forever() {
        for (;;) {
            co_await NextFrame{};
            log.push_back("tick");
        }
    }
    // Never gets past its wait. Stopping it has to take the inner routine along as well.
    Routine WaitsOnForever() { co_await Forever(); }
    void LateUpdate() override { log.push_back("late " + std::to_string(Time::frameCount())); }
};

using Routines = EngineFixture;
} // namespace

TEST_F(Routines, WaitForSecondsUsesGameTime) {
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    r->StartCoroutine(r->Seconds());
    EXPECT_EQ(r->log, (std::vector<std::string>{"begin"})) << "runs to its first wait at once";
    // 29 frames of 1/60 s make about 0.483 s, just short of the wait; the thirtieth reaches 0.5 s.
    Step(29, 1.0 / 60.0);
    EXPECT_EQ(r->log.back(), "late 29");
    Step(1, 1.0 / 60.0);
    // Searches the whole log, because LateUpdate writes its line after the routine has gone on and
    // so holds the last place.
    EXPECT_NE(std::find(r->log.begin(), r->log.end(), "after 0.5"), r->log.end());
}

TEST_F(Routines, NextFrameResumesBeforeLateUpdateEachFrame) {
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    r->StartCoroutine(r->Frames());
    Step(2);
    // A routine started before the first frame goes on in frame 1, and its next wait carries it to
    // frame 2 and not further within the same one.
    EXPECT_EQ(r->log, (std::vector<std::string>{"frame 1", "late 1", "frame 2", "late 2"}));
}

TEST_F(Routines, EndOfFrameResumesAfterLateUpdate) {
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    r->StartCoroutine(r->EndOfFrame());
    Step();
    EXPECT_EQ(r->log, (std::vector<std::string>{"late 1", "end of frame 1"}));
}

TEST_F(Routines, ConditionAndChildRoutines) {
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    r->StartCoroutine(r->Condition());
    r->StartCoroutine(r->Parent());
    // The flag is still false in this frame, so the condition keeps waiting while the child
    // routine already finishes.
    Step();
    r->flag = true;
    Step();
    auto has = [&](const char* s) { return std::find(r->log.begin(), r->log.end(), s) != r->log.end(); };
    EXPECT_TRUE(has("condition"));
    EXPECT_TRUE(has("child end"));
    EXPECT_TRUE(has("parent after child"));
    auto pos = [&](const char* s) { return std::find(r->log.begin(), r->log.end(), s) - r->log.begin(); };
    EXPECT_LT(pos("child end"), pos("parent after child"));
    // Adjacent places mean that not even the runner's LateUpdate line came between the end of the
    // child and the parent going on.
    EXPECT_EQ(pos("child end") + 1, pos("parent after child")) << "parent goes on in the same phase";
}

TEST_F(Routines, RealtimeIgnoresTimeScale) {
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    // Stops game time altogether, so only a wait that counts real time can end.
    Time::setTimeScale(0.0f);
    r->StartCoroutine(r->Realtime());
    // 59 frames make about 0.983 s and two more about 1.017 s, which leaves a frame to spare for
    // rounding.
    Step(59, 1.0 / 60.0);
    EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "realtime"), 0);
    Step(2, 1.0 / 60.0);
    EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "realtime"), 1);
    EXPECT_EQ(Time::time(), 0.0f);
}

// Goes through the ways in which an owner can end its routines. None of them may leave anything in
// the scheduler, nested routines included.
TEST_F(Routines, StopWithOwner) {
    struct Case {
        const char* name;
        std::function<void(Runner*)> stop;
    };
    const Case cases[] = {
        {"deactivate", [](Runner* r) { r->gameObject()->SetActive(false); }},
        {"disable", [](Runner* r) { r->setEnabled(false); }},
        {"destroy", [](Runner* r) { Object::DestroyImmediate(r->gameObject()); }},
        {"stop all", [](Runner* r) { r->StopAllCoroutines(); }},
    };
    for (const auto& c : cases) {
        // Each case starts the engine over on the fixture's clock, so that nothing from the case
        // before mixes into the count.
        Engine::Instance().Reset(&clock);
        auto* r = GameObject::Create("r")->AddComponent<Runner>();
        r->StartCoroutine(r->Forever());
        r->StartCoroutine(r->WaitsOnForever());
        Step();
        // Forever, WaitsOnForever and the second Forever that it waits on.
        EXPECT_EQ(RoutineScheduler::Instance().count(), 3u) << c.name << ": two routines and one child";
        c.stop(r);
        // In the destroy case the runner is gone by now, so from here on only the scheduler may be
        // asked and not the runner's log.
        Step(3);
        EXPECT_EQ(RoutineScheduler::Instance().count(), 0u) << c.name;
    }
}

TEST_F(Routines, StopOneByHandle) {
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    RoutineHandle h = r->StartCoroutine(r->Forever());
    Step(2);
    r->StopCoroutine(h);
    // Taken after the stop and compared with a later count. The log as a whole keeps growing,
    // since the runner itself is still enabled and writes its LateUpdate lines.
    size_t ticks = static_cast<size_t>(std::count(r->log.begin(), r->log.end(), "tick"));
    Step(2);
    EXPECT_EQ(static_cast<size_t>(std::count(r->log.begin(), r->log.end(), "tick")), ticks);
}
