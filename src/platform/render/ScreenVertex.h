// A corner of a 2-D shape drawn over the world: a screen position in pixels (origin
// bottom-left, y up), a colour, and a texture coordinate (0..1, v = 0 at the bottom).
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"

struct ScreenVertex {
    Vector2 position;
    Color color = Color::white();
    Vector2 uv;
};
