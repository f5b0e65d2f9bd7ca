// Placing user-interface rects the way the scene builders lay out their screens: a rect
// anchored at one point of its parent (anchor and pivot the same), `position` from there,
// in the layout's reference pixels.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"

#include <string>

class GameObject;
class Image;
class RectTransform;
class Transform;

class UiPlacement {
  public:
    static RectTransform* Rt(GameObject* go);
    static RectTransform* Place(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                                Vector2 size);
    // Shows ui/<art>.svg on the rect, drawn at `scale` (the canvas's), tinted, not a
    // raycast target; nine-sliced when `border` (in the art's units) is given.
    static Image* AddArt(RectTransform* rt, float scale, const std::string& art, Color color, float border);
};
