/*
 * Translates SDL's event queue into calls on Input and into flags for the application. Poll drains
 * the queue and passes each event to Handle, which adds to one shared Result. Pointer positions go
 * through FlipY or the finger case, because SDL counts y downwards and Input expects it upwards.
 * leftDown_ and rightDown_ carry the button state from one event to the next and decide whether
 * mouse motion counts as a drag.
 */
#include "platform/input/SdlEventPump.h"

#include "platform/input/Input.h"

#include <SDL.h>

namespace {
// Finger 0 belongs to the left mouse button, so real fingers start at 1.
constexpr int kFirstTouchFinger = 1;
}

// Asks for the window size on each call, so a resize takes effect at once. In a window 600 high, y
// = 150 becomes 450.
float SdlEventPump::FlipY(float y) const {
    int w = 0;
    int h = 0;
    windowSize_(w, h);
    return static_cast<float>(h) - y;
}

// Places the two fingers 40 pixels to either side of the cursor: x = 200 gives 160 and 240. Both
// get the same phase and time, so they start, move and end together.
void SdlEventPump::EmitPair(float x, float y, int phase, double now) {
    auto p = static_cast<TouchPhase>(phase);
    Input::QueueTouch({kEmulatedFingerA, {x - kEmulatedSpread * 0.5f, y}, p, now});
    Input::QueueTouch({kEmulatedFingerB, {x + kEmulatedSpread * 0.5f, y}, p, now});
}

// Flags are only ever set during a poll, so a minimise and a restore in the same poll report both
// paused and resumed, without their order.
SdlEventPump::Result SdlEventPump::Poll(double now) {
    Result result;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        Handle(e, now, result);
    }
    return result;
}

void SdlEventPump::Handle(const SDL_Event& e, double now, Result& result) {
    switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        result.quit = true;
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        result.paused = true;
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        result.resumed = true;
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            result.paused = true;
        } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
            result.resumed = true;
        }
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_RESTORED) {
            result.exposed = true;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) {
            break; // the touch itself arrives as a finger event
        }
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        float x = static_cast<float>(e.button.x);
        float y = FlipY(static_cast<float>(e.button.y));
        // Only a change of state is queued. A second press or a release without a press is
        // dropped, which keeps Began and Ended in pairs.
        if (e.button.button == SDL_BUTTON_LEFT && down != leftDown_) {
            leftDown_ = down;
            Input::QueueTouch({0, {x, y}, down ? TouchPhase::Began : TouchPhase::Ended, now});
        } else if (e.button.button == SDL_BUTTON_RIGHT && down != rightDown_) {
            rightDown_ = down;
            EmitPair(x, y, static_cast<int>(down ? TouchPhase::Began : TouchPhase::Ended), now);
        }
        break;
    }
    case SDL_MOUSEMOTION: {
        if (e.motion.which == SDL_TOUCH_MOUSEID) {
            break;
        }
        float x = static_cast<float>(e.motion.x);
        float y = FlipY(static_cast<float>(e.motion.y));
        if (leftDown_) {
            Input::QueueTouch({0, {x, y}, TouchPhase::Moved, now});
        }
        if (rightDown_) {
            EmitPair(x, y, static_cast<int>(TouchPhase::Moved), now);
        }
        break;
    }
    case SDL_MOUSEWHEEL: {
        int mx = 0;
        int my = 0;
        SDL_GetMouseState(&mx, &my);
        Input::QueueScroll({static_cast<float>(mx), FlipY(static_cast<float>(my))}, e.wheel.preciseY);
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        int w = 0;
        int h = 0;
        windowSize_(w, h);
        // SDL gives finger positions as fractions of the window with y down: (0.25, 0.25) in 800 x
        // 600 becomes (200, 450).
        Vector2 p{e.tfinger.x * static_cast<float>(w), (1.0f - e.tfinger.y) * static_cast<float>(h)};
        TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                           : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                    : TouchPhase::Moved;
        // The remainder keeps finger numbers below the emulated 100 and 101: id 70 becomes 1 + 6 =
        // 7.
        Input::QueueTouch({kFirstTouchFinger + static_cast<int>(e.tfinger.fingerId % 64), p, phase, now});
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A held key repeats its down event; only the first one is passed on.
        if (!e.key.repeat) {
            Input::QueueKey(SDL_GetKeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN);
        }
        break;
    case SDL_TEXTINPUT:
        Input::QueueText(e.text.text);
        break;
    default:
        break;
    }
}
