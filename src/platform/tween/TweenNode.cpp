/*
 * Turns a running time into loops of a tween. Goto holds the logic: it waits out the delay, calls
 * OnStart once, splits the remaining time into a loop number and a time within that loop, and
 * passes the stretch to the subclass's PlayCycle. Advance and Kill(true) both go through it, so a
 * jump to the end runs the same steps as ordinary play.
 */
#include "platform/tween/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Summed frame times round: a 0.15 s tween stepped by 0.05 s ends on the third frame.
constexpr double kTimeEpsilon = 1e-6;
} // namespace

TweenNode::TweenNode(Object* target, double duration_) : duration(std::max(0.0, duration_)) {
    SetTarget(target);
}

void TweenNode::SetTarget(Object* target) {
    target_ = target;
    // Remembered apart from the Ref, which reads null both for no target and for a destroyed one.
    hasTarget_ = target != nullptr;
}

double TweenNode::fullDuration() const {
    if (loops < 0 && duration > 0.0) {
        return std::numeric_limits<double>::infinity();
    }
    return delay + duration * std::max(1, loops);
}

bool TweenNode::Animates(const Object* target) const {
    return active() && TargetIs(target);
}

float TweenNode::EasedProgress(double local) const {
    const double t = duration > 0.0 ? local / duration : 1.0;
    return Easing::Evaluate(ease, static_cast<float>(t));
}

void TweenNode::Goto(double time) {
    if (!active() || time < position_) {
        return;
    }
    if (TargetGone()) {
        killed_ = true;
        return;
    }
    position_ = time;
    if (time + kTimeEpsilon < delay) {
        return;
    }
    if (!started_) {
        started_ = true;
        OnStart();
    }
    const double local = std::max(0.0, time - delay);
    if (duration <= 0.0) {
        PlayCycle(0, 0.0, 0.0);
        Complete();
        return;
    }
    // With duration 0.5 and 3 loops, local 1.2 gives loop 2 at 0.2; local 1.5 gives 3, which is
    // pulled back to the end of loop 2.
    int cycle = static_cast<int>(std::floor((local + kTimeEpsilon) / duration));
    double within = std::clamp(local - cycle * duration, 0.0, duration);
    const bool finished = loops >= 0 && cycle >= std::max(1, loops);
    if (finished) {
        cycle = std::max(1, loops) - 1;
        within = duration;
    }
    // A long frame may pass several loops; each is played to its end before the current one.
    while (cycle_ < cycle) {
        PlayCycle(cycle_, cycleTime_, duration);
        if (!active()) {
            return;
        }
        ++cycle_;
        cycleTime_ = 0.0;
        if (RestartsLoops()) {
            OnCycleRestart();
        }
    }
    PlayCycle(cycle_, cycleTime_, within);
    cycleTime_ = within;
    if (finished && active()) {
        Complete();
    }
}

void TweenNode::Complete() {
    // Set before the callback, so that code run there finds the tween no longer active.
    completed_ = true;
    if (onComplete) {
        onComplete();
    }
}

void TweenNode::Kill(bool complete) {
    if (!active()) {
        return;
    }
    if (complete && std::isfinite(fullDuration())) {
        Goto(fullDuration());
    }
    killed_ = true;
    OnKill();
}

int TweenNode::KillTweensOf(const Object* /*target*/, bool /*complete*/) {
    return 0;
}

void TweenNode::Rewind() {
    if (killed_) {
        return;
    }
    // started_ stays true, so OnStart does not capture start values a second time.
    position_ = 0.0;
    cycle_ = 0;
    cycleTime_ = 0.0;
    completed_ = false;
    if (started_ && !TargetGone()) {
        OnRewind();
    }
}
