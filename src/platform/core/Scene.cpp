/*
 * Moves ownership of game objects in and out of a scene, using the slot stored in each object to
 * find it without a search.
 */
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
    object->sceneSlot_ = objects_.size();
    objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    size_t slot = object->sceneSlot_;
    if (object->scene_ != this || slot >= objects_.size() || objects_[slot].get() != object) {
        return nullptr;
    }
    // The last object takes the freed place: the list only owns, its order means nothing.
    std::unique_ptr<GameObject> owned = std::move(objects_[slot]);
    // Releasing A from [A, B, C] gives [C, B], with C now at slot 0. The last object skips this,
    // as its place is already empty.
    if (slot + 1 != objects_.size()) {
        objects_[slot] = std::move(objects_.back());
        objects_[slot]->sceneSlot_ = slot;
    }
    objects_.pop_back();
    owned->scene_ = nullptr;
    return owned;
}

// Changes ownership only: parent links stay, and the caller must update both scenes' root lists.
void Scene::MoveObjectTree(GameObject* root, Scene* to) {
    if (to == this) {
        return;
    }
    for (Transform* child : root->transform()->children()) {
        MoveObjectTree(child->gameObject(), to);
    }
    to->Adopt(Release(root));
}
