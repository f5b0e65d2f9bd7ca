// Conversions between screen points and RectTransform spaces. Canvases draw in screen
// space, so world space is screen pixels (origin bottom-left, y up) and no camera is
// involved. Leaves out world-space canvases.
#pragma once

#include "platform/core/Vector2.h"

class RectTransform;

class RectTransformUtility {
  public:
    // The screen point in the rect's own space; false when the rect is scaled to nothing.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
    // A point of the rect's own space on the screen.
    static Vector2 LocalPointToScreenPoint(const RectTransform& rect, Vector2 localPoint);
};
