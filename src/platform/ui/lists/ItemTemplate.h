// How one kind of list item looks, made anew for every view holder: a name, a size and a
// builder that fills a fresh root (a RectTransform of that size) with the item's children
// and components. Scenes keep one per item kind, where a scene file would keep a template
// object. Leaves out copying an existing object: the builder is the template.
#pragma once

#include "platform/core/Vector2.h"

#include <functional>
#include <string>

class GameObject;
class Transform;

class ItemTemplate {
  public:
    using Builder = std::function<void(GameObject& root)>;

    ItemTemplate() = default;
    ItemTemplate(std::string name, Vector2 size, Builder build);

    const std::string& name() const { return name_; }
    Vector2 size() const { return size_; }
    void setSize(Vector2 size) { size_ = size; }
    bool empty() const { return !build_; }

    // A new item under parent; null, with an error line, for a template without a builder.
    GameObject* Instantiate(Transform* parent) const;

  private:
    std::string name_;
    Vector2 size_;
    Builder build_;
};
