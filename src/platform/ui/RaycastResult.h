// One UI element under a screen point: the graphic hit, its object, and where it stands in
// the drawing order (higher is further in front).
#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"

class GameObject;
class Graphic;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Vector2 screenPosition;
    int sortingOrder = 0;
    // Position in the drawing order over all canvases.
    int depth = 0;

    bool isValid() const { return static_cast<bool>(gameObject); }
};
