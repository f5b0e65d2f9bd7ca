/*
 * Moves a time value through a TimelineAsset and applies what the tracks say at that time. Play
 * and Update both set time_, then call Evaluate for the activation, move and fade tracks, and then
 * FireSignals, so receivers run with the targets already in place. Receivers may call Play or Stop
 * themselves; the generation_ counter tells the interrupted FireSignals that this happened.
 */
#include "platform/timeline/PlayableDirector.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace {
// The end is exclusive: a clip [1, 3) is active at 1 and inactive at 3, so of two clips that
// touch, just one holds at the border.
bool InsideAClip(const std::vector<TimelineAsset::Clip>& clips, double time) {
    return std::any_of(clips.begin(), clips.end(),
                       [time](const TimelineAsset::Clip& c) { return c.start <= time && time < c.end; });
}

void SetAlpha(GameObject& target, float alpha) {
    // A CanvasGroup takes precedence over a Graphic on the same object. With neither, the fade has
    // no effect.
    if (auto* group = target.GetComponent<CanvasGroup>()) {
        group->setAlpha(alpha);
    } else if (auto* graphic = target.GetComponent<Graphic>()) {
        Color c = graphic->color();
        c.a = alpha;
        graphic->setColor(c);
    }
}

void SetPosition(Transform& target, float x, float y) {
    if (auto* rect = dynamic_cast<RectTransform*>(&target)) {
        rect->setAnchoredPosition({x, y});
    } else {
        // The keys carry x and y only, so the present z is kept.
        Vector3 p = target.localPosition();
        target.setLocalPosition({x, y, p.z});
    }
}
} // namespace

void PlayableDirector::Play() {
    // Bumped before the asset check, so even a Play that fails ends the signal firing it was
    // called from.
    ++generation_;
    if (!playableAsset) {
        Debug::LogWarning("timeline: " + gameObject()->name() + " has no timeline asset to play");
        playing_ = false;
        return;
    }
    playing_ = true;
    // An initial time of 12 in a 10 second asset starts at 10.
    time_ = std::clamp(initialTime, 0.0, playableAsset->duration);
    Evaluate(time_);
    // The range is the single point [time_, time_]. Update later starts just after it, so a signal
    // at the initial time fires once per Play.
    FireSignals(time_, time_, true);
}

void PlayableDirector::Stop() {
    ++generation_;
    playing_ = false;
    time_ = initialTime;
    if (!playableAsset) {
        return;
    }
    // Move and fade targets keep their last values; only activation targets are changed here.
    for (const TimelineAsset::Track& track : playableAsset->tracks) {
        if (track.kind == TimelineAsset::TrackKind::Activation) {
            if (Transform* target = TargetOf(track.target)) {
                target->gameObject()->SetActive(false);
            }
        }
    }
}

void PlayableDirector::SetReceiver(const std::string& method,
                                   std::function<void(const std::string&)> receiver) {
    receivers_[method] = std::move(receiver);
}

void PlayableDirector::Update() {
    if (!playing_ || !playableAsset) {
        return;
    }
    double from = time_;
    // Capped at the end: from 9.99 with a step of 0.02 and a duration of 10, this gives 10, so a
    // signal placed exactly at 10 still fires.
    double to = std::min(from + static_cast<double>(Time::deltaTime()), playableAsset->duration);
    time_ = to;
    Evaluate(to);
    // After a restart by a receiver, playing_ and time_ belong to the new run, so the end check
    // below must not touch them.
    if (!FireSignals(from, to, false)) {
        return;
    }
    if (to >= playableAsset->duration) {
        playing_ = false;
    }
}

Transform* PlayableDirector::Root() const {
    return bindingRoot ? bindingRoot.get() : transform();
}

// The path is looked up anew at each evaluation, and a target that is not found is skipped by the
// callers.
Transform* PlayableDirector::TargetOf(const std::string& path) const {
    Transform* root = Root();
    return path.empty() ? root : root->Find(path);
}

void PlayableDirector::Evaluate(double time) {
    for (const TimelineAsset::Track& track : playableAsset->tracks) {
        if (track.kind == TimelineAsset::TrackKind::Signal) {
            continue;
        }
        Transform* target = TargetOf(track.target);
        if (!target) {
            continue;
        }
        switch (track.kind) {
        case TimelineAsset::TrackKind::Activation: {
            bool active = InsideAClip(track.clips, time);
            // Calls SetActive on a change only, not on each frame.
            if (target->gameObject()->activeSelf() != active) {
                target->gameObject()->SetActive(active);
            }
            break;
        }
        case TimelineAsset::TrackKind::Move:
            // Sample gives zeros for an empty list, which would push the target to (0, 0); a track
            // without keys leaves it alone instead.
            if (!track.keys.empty()) {
                TimelineAsset::Key key = TimelineAsset::Sample(track.keys, time);
                SetPosition(*target, key.x, key.y);
            }
            break;
        case TimelineAsset::TrackKind::Fade:
            if (!track.keys.empty()) {
                SetAlpha(*target->gameObject(), TimelineAsset::Sample(track.keys, time).x);
            }
            break;
        case TimelineAsset::TrackKind::Signal:
            break;
        }
    }
}

bool PlayableDirector::FireSignals(double from, double to, bool includeFrom) {
    std::vector<const TimelineAsset::Signal*> due;
    for (const TimelineAsset::Track& track : playableAsset->tracks) {
        for (const TimelineAsset::Signal& signal : track.signals) {
            // The lower bound is exclusive between frames: steps 1.0 to 1.1 and 1.1 to 1.2 fire a
            // signal at 1.1 once, in the first.
            bool after = includeFrom ? signal.time >= from : signal.time > from;
            if (after && signal.time <= to) {
                due.push_back(&signal);
            }
        }
    }
    // Signals were gathered track by track, so they need one common time order. Equal times keep
    // the order of the tracks, then the order within the track.
    std::stable_sort(due.begin(), due.end(), [](const auto* a, const auto* b) { return a->time < b->time; });
    unsigned generation = generation_;
    // Copies: a receiver may replace the asset the signals live in.
    std::shared_ptr<const TimelineAsset> keep = playableAsset;
    for (const TimelineAsset::Signal* signal : due) {
        auto receiver = receivers_.find(signal->method);
        if (receiver == receivers_.end()) {
            Debug::LogWarning("timeline: no receiver \"" + signal->method + "\" on " + gameObject()->name());
            continue;
        }
        // The call runs on a copy, since the receiver may replace its own entry through
        // SetReceiver while it runs.
        std::function<void(const std::string&)> call = receiver->second;
        call(signal->argument);
        if (generation_ != generation) {
            return false;
        }
    }
    return true;
}
