// A timeline of tweens and callbacks, each at a start time: playing the sequence plays
// every part that has been reached, in start order, so a big step finishes earlier parts
// before later ones begin (and later ones read their start values from there). Loops of
// a sequence restart it (parts back to their start values). Its duration is the end of its
// last part or interval.
#pragma once

#include "platform/tween/TweenNode.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

class SequenceNode : public TweenNode {
  public:
    SequenceNode() : TweenNode(nullptr, 0.0) { ease = Ease::Linear; }

    void Insert(double at, std::shared_ptr<TweenNode> tween);
    void InsertCallback(double at, std::function<void()> callback);
    // Makes the sequence last at least until `end`.
    void ExtendTo(double end) { duration = std::max(duration, end); }
    // Start time of the part added last (where Join puts the next one).
    double lastStart() const { return lastStart_; }

    bool Animates(const Object* target) const override;
    int KillTweensOf(const Object* target, bool complete) override;

  protected:
    void PlayCycle(int cycle, double from, double to) override;
    bool RestartsLoops() const override { return true; }
    void OnCycleRestart() override { RewindParts(); }
    void OnRewind() override { RewindParts(); }
    // Killing the sequence stops its parts too.
    void OnKill() override;

  private:
    struct Part {
        double at = 0.0;
        std::shared_ptr<TweenNode> tween; // or a callback
        std::function<void()> callback;
        bool fired = false;
    };
    void Add(Part part);
    void RewindParts();

    std::vector<Part> parts_; // by start time; equal times in the order added
    double lastStart_ = 0.0;
};
