// A handle to a sequence: tweens, pauses and callbacks laid out on one timeline and
// played as one tween (Kill, IsPlaying, OnComplete, loops, delay). Append puts a part at
// the current end, Join at the start of the part added last, Insert at a given time. A
// sequence is built before it first plays; parts added later are refused with a warning.
// Loops of a sequence always restart it.
#pragma once

#include "platform/tween/SequenceNode.h"
#include "platform/tween/Tween.h"

class Sequence : public Tween {
  public:
    Sequence() = default;
    // A new, empty sequence; it starts playing on the next frame like any tween.
    static Sequence Create();

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

  private:
    explicit Sequence(std::shared_ptr<SequenceNode> node) : Tween(std::move(node)) {}
    SequenceNode* Open(const char* what) const;
    bool Accepts(const Tween& tween) const;
    void Place(SequenceNode& sequence, double at, const Tween& tween);
};
