#include "platform/core/Scene.h"

#include "platform/core/GameObject.h"

#include <algorithm>

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (Transform* t : roots_) {
        out.push_back(t->gameObject());
    }
    return out;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == object; });
    if (it == objects_.end()) {
        return nullptr;
    }
    std::unique_ptr<GameObject> owned = std::move(*it);
    objects_.erase(it);
    owned->scene_ = nullptr;
    return owned;
}

void Scene::MoveObjectTree(GameObject* root, Scene* to) {
    if (to == this) {
        return;
    }
    for (Transform* child : root->transform()->children()) {
        MoveObjectTree(child->gameObject(), to);
    }
    to->Adopt(Release(root));
}
