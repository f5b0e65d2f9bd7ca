// A tween of one value reached through a getter and a setter: the start value is read
// when the delay has passed, then every step writes the eased value between start and
// end (exactly the end value at the end). Any target is a getter/setter pair over it.
#pragma once

#include "platform/tween/TweenLerp.h"
#include "platform/tween/TweenNode.h"

#include <functional>
#include <utility>

template <class T> class PropertyTweenNode : public TweenNode {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    using Lerp = T (*)(const T&, const T&, float);

    PropertyTweenNode(Object* target, Getter getter, Setter setter, T end, double duration, Lerp lerp)
        : TweenNode(target, duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end),
          lerp_(lerp) {}

  protected:
    void OnStart() override { from_ = getter_(); }
    void OnRewind() override { setter_(from_); }
    void PlayCycle(int cycle, double /*from*/, double to) override {
        const bool backwards = loopType == LoopType::Yoyo && cycle % 2 == 1;
        const double local = backwards ? duration - to : to;
        const bool atEnd = duration <= 0.0 || local >= duration;
        if (atEnd) {
            setter_(end_);
        } else if (local <= 0.0) {
            setter_(from_);
        } else {
            setter_(lerp_(from_, end_, EasedProgress(local)));
        }
    }

  private:
    Getter getter_;
    Setter setter_;
    T from_{};
    T end_;
    Lerp lerp_;
};
