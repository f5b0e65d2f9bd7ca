// A scene object: a name, a layer, an active flag, a Transform (or a subclass such as
// RectTransform) and its components, which it owns. Its scene owns the object itself.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class Scene;
class Transform;

class GameObject : public Object {
  public:
    ~GameObject() override;

    // Creates an object in the parent's scene, or in the scene being built, or in the
    // active scene. TTransform may be any Transform subclass (RectTransform for UI).
    static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr);
    template <class TTransform>
    static GameObject* CreateWith(const std::string& name, Transform* parent = nullptr) {
        auto transform = std::make_unique<TTransform>();
        transform->hooks_ = Component::HooksOf<TTransform>();
        return CreateInternal(name, parent, std::move(transform));
    }

    // Finds an active object by name, or by a path of names joined by "/", in every
    // loaded scene.
    static GameObject* Find(const std::string& nameOrPath);

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    int layer() const { return layer_; }
    // A new layer is told to the transform's watcher (physics keeps each collider's).
    void setLayer(int layer);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        component->hooks_ = Component::HooksOf<T>();
        AttachComponent(std::move(component));
        return raw;
    }

    template <class T> T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->isAlive()) {
                return t;
            }
        }
        return nullptr;
    }

    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->isAlive()) {
                out.push_back(t);
            }
        }
        return out;
    }

    // Depth first, this object first; inactive objects only when includeInactive.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The component that draws the object while enabled (its mesh renderer), kept here by
    // that component so that the renderer's walk over the scene finds it without a search.
    Component* drawer() const { return drawer_; }
    void setDrawer(Component* drawer) { drawer_ = drawer; }
    std::vector<GameObject*> ChildObjects() const;
    GameObject* ParentObject() const;
    // Destroys every child at once, as DestroyImmediate would one by one, in one sweep:
    // what closing a picture of thousands of pieces does.
    void DestroyChildrenImmediate();

  protected:
    void DestroyNow() override;

  private:
    friend class Engine;
    friend class Scene;
    friend class Component;
    friend class Transform;
    GameObject() = default;
    static GameObject* CreateInternal(const std::string& name, Transform* parent,
                                      std::unique_ptr<Transform> transform);
    void AttachComponent(std::unique_ptr<Component> component);
    void RemoveComponent(Component* component);
    // Runs the lifecycle transitions of this object's components and its descendants'.
    void RefreshActiveTree();

    Scene* scene_ = nullptr;
    size_t sceneSlot_ = 0; // its place in its scene's list of objects
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    Component* drawer_ = nullptr;
    bool activeSelf_ = true;
    int layer_ = 0;
    std::string tag_ = "Untagged";
};

template <class T> T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->template GetComponent<T>() : nullptr;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) {
        return nullptr;
    }
    if (T* t = GetComponent<T>()) {
        return t;
    }
    for (GameObject* child : ChildObjects()) {
        if (T* t = child->template GetComponentInChildren<T>(includeInactive)) {
            return t;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) {
        return out;
    }
    for (T* t : GetComponents<T>()) {
        out.push_back(t);
    }
    for (GameObject* child : ChildObjects()) {
        for (T* t : child->template GetComponentsInChildren<T>(includeInactive)) {
            out.push_back(t);
        }
    }
    return out;
}

template <class T> T* GameObject::GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->ParentObject()) {
        if (T* c = g->template GetComponent<T>()) {
            return c;
        }
    }
    return nullptr;
}

#include "platform/core/Transform.h"
