/*
 * Keeps input in static members and separates its arrival from its use: the Queue functions only
 * collect, and Update() filters the queues and turns them into the state that the getters read
 * until the next call. Update() belongs once at the start of a frame, since a second call would
 * wipe key presses and touch changes before they were read. Key names are lower-cased both when
 * queued and when looked up, so their case does not matter.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cctype>

namespace {
std::string Lower(std::string s) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
} // namespace

void Input::QueueTouch(const TouchEvent& event) {
    queuedTouches_.push_back(event);
}

void Input::QueueScroll(Vector2 position, float delta) {
    // Steps add up until the next Update(), while only the latest position is kept.
    queuedScroll_ += delta;
    queuedScrollPosition_ = position;
}

void Input::QueueKey(const std::string& keyName, bool down) {
    queuedKeys_.push_back({Lower(keyName), down});
}

void Input::QueueText(const std::string& utf8) {
    queuedText_ += utf8;
}

// The result points into touches_, so it holds only until a touch is added or erased; null for an
// unknown finger.
Touch* Input::FindTouch(int fingerId) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches_.end() ? nullptr : &*it;
}

bool Input::fingerDown(int fingerId) {
    Touch* t = FindTouch(fingerId);
    return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}

void Input::Update(double /*now*/) {
    // Touches that ended last frame are gone; the others are stationary until moved.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) {
                                      return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                  }),
                   touches_.end());
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero();
    }
    frameEvents_.clear();
    for (const TouchEvent& e : queuedTouches_) {
        // An event the filter consumes reaches neither touches_ nor events().
        if (!filter_ || !filter_(e)) {
            frameEvents_.push_back(e);
        }
    }
    queuedTouches_.clear();
    for (const TouchEvent& e : frameEvents_) {
        Touch* t = FindTouch(e.fingerId);
        if (e.phase == TouchPhase::Began) {
            if (!t) {
                touches_.push_back({e.fingerId, e.position, Vector2::zero(), TouchPhase::Began});
            }
        } else if (t) {
            // Several moves in one frame add up: from x 10 to 14 and then 20 gives a delta of 10.
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            // A touch that began this frame keeps Began until it ends.
            if (e.phase != TouchPhase::Moved || t->phase != TouchPhase::Began) {
                t->phase = e.phase;
            }
        }
        if (e.fingerId == 0) {
            mousePosition_ = e.position;
        }
    }
    scrollDelta_ = queuedScroll_;
    scrollPosition_ = queuedScrollPosition_;
    queuedScroll_ = 0.0f;

    keysDown_.clear();
    keysUp_.clear();
    for (const KeyEvent& k : queuedKeys_) {
        if (k.down) {
            if (keyFilter_ && keyFilter_(k.name)) {
                continue;
            }
            // insert() reports true only for a key not yet held, so repeated presses from a held
            // key do not count as new ones.
            if (keysHeld_.insert(k.name).second) {
                keysDown_.insert(k.name);
            }
        } else if (keysHeld_.erase(k.name) > 0) {
            // A key whose only press was filtered was never held, so its release is not reported.
            // A press and release in one frame appear in both sets, while GetKey() returns false.
            keysUp_.insert(k.name);
        }
    }
    queuedKeys_.clear();
    // After the swap queuedText_ holds the previous frame's text, which the clear drops.
    text_.swap(queuedText_);
    queuedText_.clear();
}

void Input::Reset() {
    filter_ = nullptr;
    keyFilter_ = nullptr;
    queuedTouches_.clear();
    queuedKeys_.clear();
    queuedText_.clear();
    queuedScroll_ = 0.0f;
    touches_.clear();
    frameEvents_.clear();
    scrollDelta_ = 0.0f;
    keysHeld_.clear();
    keysDown_.clear();
    keysUp_.clear();
    text_.clear();
}

bool Input::GetKey(const std::string& keyName) {
    return keysHeld_.count(Lower(keyName)) > 0;
}
bool Input::GetKeyDown(const std::string& keyName) {
    return keysDown_.count(Lower(keyName)) > 0;
}
bool Input::GetKeyUp(const std::string& keyName) {
    return keysUp_.count(Lower(keyName)) > 0;
}
