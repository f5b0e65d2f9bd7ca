// One finger on the screen as the game reads it in a frame. Positions are screen pixels
// with the origin at the bottom-left corner, y up (the engine's convention).
#pragma once

#include "platform/core/Vector2.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// A raw change of one finger, as it arrives from SDL or from a script, stamped with the
// time it happened. Gesture recognisers consume these.
struct TouchEvent {
    int fingerId = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
    double time = 0.0;
};
