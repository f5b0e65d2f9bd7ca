// The game's handle to a tween: made by Tween::To over any getter/setter (TransformTweens
// and UiTweens wrap the usual targets), set up by chained calls, and stopped by handle or
// by target (Tween::Kill(target): the object it was made on, the Transform for
// TransformTweens, the graphic, rect or group for UiTweens). A tween starts playing on
// the next frame; it holds its target as a Ref, so a destroyed target stops it without a
// completion callback. An empty handle is not playing and ignores every call. Default
// easing: OutQuad. Leaves out: pausing, playing backwards, relative and "from" tweens.
#pragma once

#include "platform/tween/PropertyTweenNode.h"
#include "platform/tween/TweenRunner.h"

#include <functional>
#include <memory>

class Object;

class Tween {
  public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenNode> node) : node_(std::move(node)) {}

    // Animates a value of `target` (may be null for a tween of no object) from its value
    // when the tween starts to `end` over `duration` seconds.
    template <class T>
    static Tween To(Object* target, std::function<T()> getter, std::function<void(const T&)> setter, T end,
                    float duration) {
        auto lerp = static_cast<T (*)(const T&, const T&, float)>(&TweenLerp::Interpolate);
        auto node = std::make_shared<PropertyTweenNode<T>>(target, std::move(getter), std::move(setter), end,
                                                           static_cast<double>(duration), lerp);
        TweenRunner::Instance().Add(node);
        return Tween(node);
    }

    // Stops every tween of `target` (and the parts of sequences that animate it); with
    // complete they jump to their end values and complete first. Returns how many stopped.
    static int Kill(const Object* target, bool complete = false);
    static bool IsTweening(const Object* target);
    static void KillAll(bool complete = false);

    // Settings. Delay and loops are fixed once the tween plays or sits in a sequence
    // (a warning, the call is ignored).
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops: how many times it plays; -1 for ever. Yoyo plays every other loop backwards.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Plays by the real frame time, whatever Time::timeScale is.
    Tween& SetIgnoreTimeScale(bool ignore = true);
    Tween& OnComplete(std::function<void()> callback);
    // The object Tween::Kill(target) stops this by, for sequences and target-less tweens.
    Tween& SetTarget(Object* target);

    // Made and neither completed nor killed (waiting for its delay counts as playing).
    bool IsPlaying() const { return node_ && node_->active(); }
    bool IsComplete() const { return node_ && node_->completed(); }
    // Delay plus every loop, in seconds.
    float Duration() const { return node_ ? static_cast<float>(node_->fullDuration()) : 0.0f; }
    void Kill(bool complete = false);

    explicit operator bool() const { return static_cast<bool>(node_); }
    const std::shared_ptr<TweenNode>& node() const { return node_; }

  protected:
    // Whether timing settings may still change; warns with `what` when not.
    bool TimingOpen(const char* what) const;

    std::shared_ptr<TweenNode> node_;
};
