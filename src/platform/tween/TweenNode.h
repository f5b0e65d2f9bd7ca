// One animation as the tween runner plays it: timing (delay, duration, loops), easing,
// its target (held as a Ref, so a destroyed target silently stops it), the completion
// callback, and how far it has played. Property tweens and sequences derive from it.
// Game code holds the Tween and Sequence handles instead. Playing only goes forward.
#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/tween/Easing.h"

#include <functional>

enum class LoopType { Restart, Yoyo };

class TweenNode {
  public:
    TweenNode(Object* target, double duration);
    virtual ~TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    // Settings; timing ones are fixed once the node plays or sits in a sequence.
    double delay = 0.0;
    double duration = 0.0;
    Ease ease = Ease::OutQuad;
    int loops = 1; // -1: for ever
    LoopType loopType = LoopType::Restart;
    bool ignoreTimeScale = false;
    std::function<void()> onComplete;
    // Frame count when created: the runner plays it from the next frame on.
    int createdFrame = 0;
    // Owned by a sequence rather than played by the runner.
    bool nested = false;

    // Delay plus every loop; infinity for endless loops.
    double fullDuration() const;
    double position() const { return position_; }
    bool started() const { return started_; }
    bool active() const { return !killed_ && !completed_; }
    bool completed() const { return completed_; }
    bool hasTarget() const { return hasTarget_; }
    void SetTarget(Object* target);
    bool TargetIs(const Object* target) const { return hasTarget_ && target && target_.get() == target; }
    // Whether this node, or a part of it, is still animating `target`.
    virtual bool Animates(const Object* target) const;

    // Plays forward to `time` seconds since the node began (its delay included).
    void Goto(double time);
    void Advance(double seconds) { Goto(position_ + seconds); }
    // Stops. With complete, it first jumps to its end: end values, callbacks, completion.
    void Kill(bool complete);
    // Kills the parts of this node that animate `target` (a sequence's children).
    virtual int KillTweensOf(const Object* target, bool complete);
    // Back to where it began, start values restored (a sequence playing its next loop).
    void Rewind();

  protected:
    // Once, when the delay has passed: capture start values.
    virtual void OnStart() {}
    // Plays loop `cycle` from local time `from` to `to`, both within 0..duration.
    virtual void PlayCycle(int cycle, double from, double to) = 0;
    // Whether the next loop starts over (else it plays backwards: Yoyo).
    virtual bool RestartsLoops() const { return loopType == LoopType::Restart; }
    // Before the next loop of a restarting node begins.
    virtual void OnCycleRestart() {}
    virtual void OnRewind() {}
    virtual void OnKill() {}
    // Eased progress of a local time.
    float EasedProgress(double local) const;

  private:
    bool TargetGone() const { return hasTarget_ && !target_; }
    void Complete();

    Ref<Object> target_;
    bool hasTarget_ = false;
    double position_ = 0.0;
    int cycle_ = 0;
    double cycleTime_ = 0.0;
    bool started_ = false;
    bool killed_ = false;
    bool completed_ = false;
};
