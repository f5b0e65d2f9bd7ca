/*
 * Creates interface rects pinned to one point of their parent and puts art on them. Place builds
 * the object and returns its rect, which can be handed to AddArt to show a picture there.
 */
#include "scenes/UiPlacement.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteLoader.h"

RectTransform* UiPlacement::Rt(GameObject* go) {
    // The cast is unchecked, so the object must own a RectTransform.
    return static_cast<RectTransform*>(go->transform());
}

RectTransform* UiPlacement::Place(const std::string& name, Transform* parent, Vector2 anchor,
                                  Vector2 position, Vector2 size) {
    RectTransform* rt = Rt(GameObject::CreateWith<RectTransform>(name, parent));
    rt->setAnchors(anchor, anchor);
    // With the pivot equal to the anchor, anchor {1, 0.5} and position {-20, 0} leave the right
    // edge 20 units inside the parent's.
    rt->setPivot(anchor);
    rt->setAnchoredPosition(position);
    rt->setSizeDelta(size);
    return rt;
}

Image* UiPlacement::AddArt(RectTransform* rt, float scale, const std::string& art, Color color,
                           float border) {
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->setSprite(SpriteLoader::FromSvgScaled("ui/" + art, scale, {border, border, border, border}));
    image->setColor(color);
    image->setRaycastTarget(false);
    if (border > 0) {
        image->setType(Image::Type::Sliced);
    }
    return image;
}
