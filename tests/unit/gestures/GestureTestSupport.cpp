/*
 * Turns recorded notifications into something a test can compare, and turns lists of touch events
 * into manager frames. The recorder's queries read the entries in the order they were notified,
 * while Play and Drag work on the times carried by the events.
 */
#include "GestureTestSupport.h"

namespace {
const char* Name(GestureRecognizerState s) {
    switch (s) {
    case GestureRecognizerState::Possible:
        return "Possible";
    case GestureRecognizerState::Began:
        return "Began";
    case GestureRecognizerState::Executing:
        return "Executing";
    case GestureRecognizerState::Ended:
        return "Ended";
    case GestureRecognizerState::Failed:
        return "Failed";
    }
    return "?";
}
} // namespace

// Compares each entry with the one just before it, so Executing Executing Ended becomes "Executing
// Ended", while two runs with another state between them are both shown.
std::string GestureRecorder::Trace() const {
    std::string out;
    for (size_t i = 0; i < entries.size(); ++i) {
        GestureRecognizerState s = entries[i].state;
        if (i > 0 && s == GestureRecognizerState::Executing && entries[i - 1].state == s) {
            continue;
        }
        out += out.empty() ? "" : " ";
        out += Name(s);
    }
    return out;
}

bool GestureRecorder::Saw(GestureRecognizerState state) const {
    return Last(state) != nullptr;
}

// Searches from the newest entry back and returns null if the state was not notified. The pointer
// goes into entries, so it is invalid once the recorder stores more or is cleared.
const GestureRecorder::Entry* GestureRecorder::Last(GestureRecognizerState state) const {
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->state == state) {
            return &*it;
        }
    }
    return nullptr;
}

Vector2 GestureRecorder::SumOfDeltas() const {
    Vector2 sum;
    for (const Entry& e : entries) {
        if (e.state == GestureRecognizerState::Executing) {
            sum += e.delta;
        }
    }
    return sum;
}

// Events share a frame when their times are exactly equal and they stand next to each other. The
// list is not sorted, so callers put it in time order.
void GestureTest::Play(const std::vector<TouchEvent>& events) {
    size_t i = 0;
    while (i < events.size()) {
        std::vector<TouchEvent> frame;
        const double t = events[i].time;
        while (i < events.size() && events[i].time == t) {
            frame.push_back(events[i++]);
        }
        Frame(frame, t);
    }
}

// With holdBeforeUp at 0 the lift has the same time as the last move, and Play then delivers both
// in one frame.
std::vector<TouchEvent> Drag(int finger, Vector2 from, Vector2 to, int steps, double start,
                             double holdBeforeUp) {
    std::vector<TouchEvent> out{Down(finger, from.x, from.y, start)};
    double t = start;
    for (int i = 1; i <= steps; ++i) {
        t = start + i / 60.0;
        Vector2 p = Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
        out.push_back(Move(finger, p.x, p.y, t));
    }
    out.push_back(Up(finger, to.x, to.y, t + holdBeforeUp));
    return out;
}
