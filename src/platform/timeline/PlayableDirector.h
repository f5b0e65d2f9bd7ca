// The timeline player: plays a TimelineAsset on the objects below its binding root (its own
// object unless set), by game time, from `initialTime`. Play evaluates the timeline at once
// at the initial time, firing the signals placed exactly there; each frame then moves the
// time on, sets the tracks' values and fires the signals passed since the last frame, in
// time order. A receiver that restarts or stops the player ends that frame's signals. At
// the end of the asset the last frame holds and the player stops. Signals reach receivers
// registered by name (SetReceiver); a signal without a receiver logs a warning.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/timeline/TimelineAsset.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

class PlayableDirector : public Component {
  public:
    std::shared_ptr<const TimelineAsset> playableAsset;
    double initialTime = 0.0;
    Ref<Transform> bindingRoot;

    // Starts from initialTime (again, when already playing).
    void Play();
    // Stops; the objects of activation tracks are deactivated, as before the timeline ran.
    void Stop();
    bool isPlaying() const { return playing_; }
    // The time last evaluated, in seconds.
    double time() const { return time_; }

    void SetReceiver(const std::string& method, std::function<void(const std::string&)> receiver);

    void Update() override;

  private:
    Transform* Root() const;
    Transform* TargetOf(const std::string& path) const;
    void Evaluate(double time);
    // Fires the signals in (from, to], or [from, to] with includeFrom. False when a receiver
    // restarted or stopped the player.
    bool FireSignals(double from, double to, bool includeFrom);

    std::unordered_map<std::string, std::function<void(const std::string&)>> receivers_;
    bool playing_ = false;
    double time_ = 0.0;
    // Bumped by every Play and Stop, so signal firing notices a restart by a receiver.
    unsigned generation_ = 0;
};
