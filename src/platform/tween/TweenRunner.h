// Plays every tween once per frame by the frame's deltaTime (or the unscaled one), from
// the frame after the tween was made, in the engine's gesture phase (before Update). The
// tweens live in the engine's frame hook: Engine::Reset drops them with it, and the next
// tween attaches a new one. Leaves out: fixed-step and late-update playing.
#pragma once

#include <memory>
#include <vector>

class Object;
class TweenNode;

class TweenRunner {
  public:
    static TweenRunner& Instance();

    // A new top-level tween.
    void Add(std::shared_ptr<TweenNode> tween);
    // A tween moving into a sequence, which plays it from now on.
    void Remove(const TweenNode* tween);
    // Stops every tween of `target`, and the parts of sequences that animate it; with
    // complete they jump to their ends first. Returns how many stopped.
    int Kill(const Object* target, bool complete);
    void KillAll(bool complete);
    bool IsTweening(const Object* target) const;
    int playingCount() const;

  private:
    struct Session;
    Session& EnsureSession();

    std::weak_ptr<Session> session_;
};
