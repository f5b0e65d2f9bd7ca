// The frame's input: touches (the mouse is finger 0 on the desktop), the mouse wheel,
// keys and typed text. Sources (the SDL event pump, a script) queue raw events at any
// time; Update() turns them into this frame's state at the start of the frame.
// Leaves out: gestures (platform/gestures reads events() each frame).
#pragma once

#include "platform/input/Touch.h"

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

class Input {
  public:
    // Sources.
    static void QueueTouch(const TouchEvent& event);
    static void QueueScroll(Vector2 position, float delta);
    static void QueueKey(const std::string& keyName, bool down);
    static void QueueText(const std::string& utf8);

    // Something drawn over the game (a full-screen advertisement, say) may take touches
    // before the game sees them: the filter returns true for an event it consumed.
    static void SetTouchFilter(std::function<bool(const TouchEvent&)> filter) { filter_ = std::move(filter); }
    // The same for key presses (a key's release always reaches the game).
    static void SetKeyFilter(std::function<bool(const std::string&)> filter) {
        keyFilter_ = std::move(filter);
    }

    // Start of each frame: applies everything queued since the last frame.
    static void Update(double now);
    static void Reset();

    // This frame's state.
    static int touchCount() { return static_cast<int>(touches_.size()); }
    static const Touch& GetTouch(int index) { return touches_.at(static_cast<size_t>(index)); }
    static const std::vector<Touch>& touches() { return touches_; }
    // The raw touch changes applied this frame, in arrival order.
    static const std::vector<TouchEvent>& events() { return frameEvents_; }
    static Vector2 mousePosition() { return mousePosition_; }
    static bool GetMouseButton(int button) { return button == 0 && fingerDown(0); }
    static float mouseScrollDelta() { return scrollDelta_; }
    static Vector2 scrollPosition() { return scrollPosition_; }
    // Key names are SDL's (SDL_GetKeyName), lower-cased: "escape", "return", "a", "space".
    static bool GetKey(const std::string& keyName);
    static bool GetKeyDown(const std::string& keyName);
    static bool GetKeyUp(const std::string& keyName);
    static const std::string& inputString() { return text_; }
    static bool anyTouchActive() { return !touches_.empty(); }

  private:
    static bool fingerDown(int fingerId);
    static Touch* FindTouch(int fingerId);

    struct KeyEvent {
        std::string name;
        bool down;
    };
    static inline std::function<bool(const TouchEvent&)> filter_;
    static inline std::function<bool(const std::string&)> keyFilter_;
    static inline std::vector<TouchEvent> queuedTouches_;
    static inline std::vector<KeyEvent> queuedKeys_;
    static inline std::string queuedText_;
    static inline float queuedScroll_ = 0.0f;
    static inline Vector2 queuedScrollPosition_;

    static inline std::vector<Touch> touches_;
    static inline std::vector<TouchEvent> frameEvents_;
    static inline Vector2 mousePosition_;
    static inline float scrollDelta_ = 0.0f;
    static inline Vector2 scrollPosition_;
    static inline std::unordered_set<std::string> keysHeld_;
    static inline std::unordered_set<std::string> keysDown_;
    static inline std::unordered_set<std::string> keysUp_;
    static inline std::string text_;
};
