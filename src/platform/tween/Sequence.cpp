/*
 * Builds a sequence by checking the handle and the part, then placing the part on the node's
 * timeline. The building methods go through Open, and those that take a tween also through Accepts
 * in Place. A refused call logs a warning and changes nothing, and the chain goes on because the
 * methods return the handle itself.
 */
#include "platform/tween/Sequence.h"

#include "platform/core/Debug.h"

#include <cmath>
#include <string>

Sequence Sequence::Create() {
    auto node = std::make_shared<SequenceNode>();
    TweenRunner::Instance().Add(node);
    return Sequence(node);
}

SequenceNode* Sequence::Open(const char* what) const {
    if (!node_) {
        Debug::LogWarning(std::string("tween: ") + what + " on an empty sequence handle");
        return nullptr;
    }
    if (node_->started() || node_->nested || !node_->active()) {
        Debug::LogWarning(std::string("tween: ") + what +
                          " ignored: the sequence already plays or is a part");
        return nullptr;
    }
    // The cast holds because the private constructor takes only a SequenceNode.
    return static_cast<SequenceNode*>(node_.get());
}

bool Sequence::Accepts(const Tween& tween) const {
    const auto& part = tween.node();
    const char* problem = nullptr;
    // The null test comes first, as the later tests read through the pointer.
    if (!part) {
        problem = "an empty tween";
    } else if (part == node_) {
        problem = "the sequence itself";
    } else if (part->nested) {
        problem = "a tween that is already in a sequence";
    } else if (part->started() || part->position() > 0.0 || !part->active()) {
        problem = "a tween that already played";
    } else if (!std::isfinite(part->fullDuration())) {
        // An endless part would make the sequence's own duration infinite, leaving no end to
        // append at.
        problem = "a tween that loops for ever";
    }
    if (problem) {
        Debug::LogWarning(std::string("tween: a sequence cannot take ") + problem);
        return false;
    }
    return true;
}

void Sequence::Place(SequenceNode& sequence, double at, const Tween& tween) {
    if (Accepts(tween)) {
        // From here on the sequence drives the tween. Left in the runner as well, it would be
        // advanced from two places.
        TweenRunner::Instance().Remove(tween.node().get());
        sequence.Insert(at, tween.node());
    }
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    if (SequenceNode* sequence = Open("Insert")) {
        Place(*sequence, std::max(0.0f, at), tween);
    }
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    if (SequenceNode* sequence = Open("Append")) {
        // The duration is the current end. After Append of a 2 second A and a 1 second B, A starts
        // at 0, B at 2, and the next part at 3.
        Place(*sequence, sequence->duration, tween);
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (SequenceNode* sequence = Open("Join")) {
        // After that B, a joined part starts at 2 as well, and the end moves only if it outlasts
        // B.
        Place(*sequence, sequence->lastStart(), tween);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceNode* sequence = Open("AppendInterval")) {
        // An interval is not a part, so it leaves lastStart alone: a Join after it still lines up
        // with the part before the pause.
        sequence->ExtendTo(sequence->duration + std::max(0.0f, seconds));
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (SequenceNode* sequence = Open("AppendCallback")) {
        // A callback does count as a part, so a following Join starts at the callback's time.
        sequence->InsertCallback(sequence->duration, std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (SequenceNode* sequence = Open("InsertCallback")) {
        sequence->InsertCallback(std::max(0.0f, at), std::move(callback));
    }
    return *this;
}
