#include "scenes/UiPlacement.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

RectTransform* UiPlacement::Rt(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

RectTransform* UiPlacement::Place(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                                  Vector2 size) {
    RectTransform* rt = Rt(GameObject::CreateWith<RectTransform>(name, parent));
    rt->setAnchors(anchor, anchor);
    rt->setPivot(anchor);
    rt->setAnchoredPosition(position);
    rt->setSizeDelta(size);
    return rt;
}
