/*
 * Plays a list of parts kept in order of start time. Insert and InsertCallback lengthen the
 * duration and file the part through Add; PlayCycle then walks the list up to the current time,
 * and RewindParts undoes it for a loop or a rewind. Kills and target queries are passed on to the
 * nested tweens.
 */
#include "platform/tween/SequenceNode.h"

#include <algorithm>

namespace {
// Lets a part count as reached when rounding in summed durations puts its start a hair after the
// current time.
constexpr double kTimeEpsilon = 1e-6;
} // namespace

void SequenceNode::Add(Part part) {
    lastStart_ = part.at;
    // Finds the place behind parts with the same start: adding at 2 to starts 0, 2, 5 gives 0, 2,
    // 2, 5 with the new one third.
    auto at = std::upper_bound(parts_.begin(), parts_.end(), part.at,
                               [](double t, const Part& p) { return t < p.at; });
    parts_.insert(at, std::move(part));
}

void SequenceNode::Insert(double at, std::shared_ptr<TweenNode> tween) {
    // Must come before the tween is moved into the part below.
    ExtendTo(at + tween->fullDuration());
    tween->nested = true;
    Add({at, std::move(tween), {}, false});
}

void SequenceNode::InsertCallback(double at, std::function<void()> callback) {
    ExtendTo(at);
    Add({at, nullptr, std::move(callback), false});
}

void SequenceNode::PlayCycle(int /*cycle*/, double /*from*/, double to) {
    for (Part& part : parts_) {
        if (part.at > to + kTimeEpsilon) {
            break;
        }
        if (part.tween) {
            // Parts work in their own time: at 3.5, a part that starts at 2 gets 1.5. The max
            // covers a start within the epsilon after `to`.
            part.tween->Goto(std::max(0.0, to - part.at));
        } else if (!part.fired) {
            part.fired = true;
            if (part.callback) {
                part.callback();
            }
        }
        if (!active()) {
            return; // a callback killed the sequence
        }
    }
}

void SequenceNode::RewindParts() {
    // Goes backwards so that the earliest start value is written last. If one part moves x from 0
    // to 5 and the next from 5 to 8, x is set to 5 and then to 0.
    for (auto it = parts_.rbegin(); it != parts_.rend(); ++it) {
        if (it->tween) {
            it->tween->Rewind();
        }
        it->fired = false;
    }
}

bool SequenceNode::Animates(const Object* target) const {
    if (!active()) {
        return false;
    }
    return TargetIs(target) || std::any_of(parts_.begin(), parts_.end(), [target](const Part& p) {
               return p.tween && p.tween->Animates(target);
           });
}

int SequenceNode::KillTweensOf(const Object* target, bool complete) {
    int killed = 0;
    for (Part& part : parts_) {
        if (!part.tween || !part.tween->active()) {
            continue;
        }
        if (part.tween->TargetIs(target)) {
            part.tween->Kill(complete);
            ++killed;
        } else {
            // A nested sequence looks through its own parts, and its kills are added to the count.
            killed += part.tween->KillTweensOf(target, complete);
        }
    }
    return killed;
}

void SequenceNode::OnKill() {
    for (Part& part : parts_) {
        if (part.tween) {
            part.tween->Kill(false);
        }
    }
}
