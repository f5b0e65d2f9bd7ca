// Placing user-interface rects the way the scene builders lay out their screens: a rect
// anchored at one point of its parent (anchor and pivot the same), `position` from there,
// in the layout's reference pixels.
#pragma once

#include "platform/core/Vector2.h"

#include <string>

class GameObject;
class RectTransform;
class Transform;

class UiPlacement {
public:
    static RectTransform* Rt(GameObject* go);
    static RectTransform* Place(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                                Vector2 size);
};
