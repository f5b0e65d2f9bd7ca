// What a pointer (a finger; the mouse is finger 0) is doing, handed to the handlers of
// pointer events: where it is and where it went down, what it pressed and what it drags,
// what is under it, and whether the press can still become a click.
#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/ui/RaycastResult.h"

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    // Movement since the previous event of this pointer.
    Vector2 delta;
    Vector2 pressPosition;
    // Wheel movement for scroll events (positive y: away from the user).
    Vector2 scrollDelta;
    double clickTime = 0.0;
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    // False lets a drag start at the first movement (sliders set this).
    bool useDragThreshold = true;
    // Set by a handler that consumed the event.
    bool used = false;

    // The object that took the press (its pointer-down or click handler), and the one
    // that was under the finger when it went down.
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    // The object that takes the click if the finger comes up over it.
    Ref<GameObject> pointerClick;
    // The object that receives the drag events (a handler may pass the drag on by
    // changing it, as nested lists do).
    Ref<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }
};
