/*
 * Makes a list item by creating a root object and letting the stored builder fill it.
 */
#include "platform/ui/lists/ItemTemplate.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

ItemTemplate::ItemTemplate(std::string name, Vector2 size, Builder build)
    : name_(std::move(name)), size_(size), build_(std::move(build)) {}

GameObject* ItemTemplate::Instantiate(Transform* parent) const {
    if (!build_) {
        Debug::LogError("ItemTemplate \"" + name_ + "\" has no builder: no item made");
        return nullptr;
    }
    GameObject* root = GameObject::CreateWith<RectTransform>(name_, parent);
    // The size is set before the builder runs, so the builder can read it from the root.
    static_cast<RectTransform*>(root->transform())->setSizeDelta(size_);
    build_(*root);
    return root;
}
