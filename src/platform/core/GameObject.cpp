/*
 * Creates, finds, activates and destroys the objects of the scene tree. A scene owns each object
 * and the object owns its components, the Transform among them; parent and child links run through
 * the Transform. Activity is not cached per object: activeInHierarchy walks up the tree, and
 * SetActive pushes a change down to the components, which fire their own hooks. SceneVersion is
 * bumped on creation, destruction and changes of the active flag.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneVersion.h"

#include <algorithm>

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    return CreateWith<Transform>(name, parent);
}

GameObject* GameObject::CreateInternal(const std::string& name, Transform* parent,
                                       std::unique_ptr<Transform> transform) {
    Scene* scene = parent ? parent->gameObject()->scene() : Engine::Instance().TargetScene();
    std::unique_ptr<GameObject> owned(new GameObject());
    GameObject* go = owned.get();
    go->setName(name);
    scene->Adopt(std::move(owned));
    // Entered as a root first, even when SetParent below gives it a parent.
    scene->roots_.push_back(transform.get());
    // Set before AttachComponent, whose refresh walks up from transform_; the pointer must also be
    // taken before the move.
    go->transform_ = transform.get();
    go->AttachComponent(std::move(transform));
    if (parent) {
        go->transform_->SetParent(parent, false);
    }
    SceneVersion::Bump();
    return go;
}

// Finds active objects only. "UI/Panel/Button" looks for roots named UI and asks their Transform
// for Panel/Button; without a slash the trees are searched depth first, root by root, and the
// first match wins. Returns null if nothing matches.
GameObject* GameObject::Find(const std::string& nameOrPath) {
    size_t slash = nameOrPath.find('/');
    std::string head = nameOrPath.substr(0, slash);
    std::vector<GameObject*> roots;
    Engine::Instance().ForEachScene([&](const Scene& scene) {
        std::vector<GameObject*> sceneRoots = scene.GetRootGameObjects();
        roots.insert(roots.end(), sceneRoots.begin(), sceneRoots.end());
    });
    for (GameObject* root : roots) {
        if (slash != std::string::npos) {
            if (root->name() == head && root->activeInHierarchy()) {
                if (Transform* t = root->transform()->Find(nameOrPath.substr(slash + 1));
                    t && t->gameObject()->activeInHierarchy()) {
                    return t->gameObject();
                }
            }
            continue;
        }
        std::vector<Transform*> stack{root->transform()};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            if (!t->gameObject()->activeInHierarchy()) {
                continue;
            }
            if (t->gameObject()->name() == nameOrPath) {
                return t->gameObject();
            }
            // Pushed in reverse so that the first child is popped first.
            for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) {
                stack.push_back(*it);
            }
        }
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::ChildObjects() const {
    std::vector<GameObject*> out;
    out.reserve(transform_->children().size());
    for (Transform* child : transform_->children()) {
        out.push_back(child->gameObject());
    }
    return out;
}

GameObject* GameObject::ParentObject() const {
    return transform_->parent() ? transform_->parent()->gameObject() : nullptr;
}

void GameObject::setLayer(int layer) {
    if (layer != layer_) {
        layer_ = layer;
        transform_->TellWatcher();
    }
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        if (!t->gameObject()->activeSelf_) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    SceneVersion::Bump();
    // Under an inactive ancestor this calls no hooks, as the components are inactive before and
    // after.
    RefreshActiveTree();
}

void GameObject::RefreshActiveTree() {
    // Copy: a hook may add or remove components or children.
    std::vector<Ref<Component>> comps;
    for (const auto& c : components_) {
        comps.emplace_back(c.get());
    }
    // The Ref test skips what an earlier hook destroyed. An object's own components are refreshed
    // before its children's.
    for (auto& c : comps) {
        if (c) {
            c->RefreshActive();
        }
    }
    std::vector<Ref<GameObject>> kids;
    for (Transform* child : transform_->children()) {
        kids.emplace_back(child->gameObject());
    }
    for (auto& k : kids) {
        if (k) {
            k->RefreshActiveTree();
        }
    }
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    raw->setName(name());
    components_.push_back(std::move(component));
    Engine::Instance().Register(raw);
    // Comes last because it may run Awake and OnEnable at once, which need the owner set and the
    // component registered.
    raw->RefreshActive();
}

void GameObject::RemoveComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const auto& c) { return c.get() == component; });
    if (it != components_.end()) {
        // Moved out first, so the component's destructor runs after the vector is consistent
        // again. The caller's pointer dangles afterwards.
        std::unique_ptr<Component> owned = std::move(*it);
        components_.erase(it);
    }
}

void GameObject::DestroyChildrenImmediate() {
    Engine::Instance().DestroyChildrenImmediate(this);
}

void GameObject::DestroyNow() {
    // Children first, so that each object is torn down with its parent still in place.
    while (transform_->childCount() > 0) {
        Transform* child = transform_->GetChild(transform_->childCount() - 1);
        child->gameObject()->DestroyNow();
    }
    // Keeps a refresh triggered by a hook from enabling the components again.
    activeSelf_ = false;
    // Disables in reverse order of attachment, and all of them before the first OnDestroy.
    for (auto it = components_.rbegin(); it != components_.rend(); ++it) {
        Component* c = it->get();
        if (c->activeNow_) {
            c->activeNow_ = false;
            c->StopAllCoroutines();
            c->OnDisable();
        }
    }
    for (const auto& c : components_) {
        // A component whose object was never active got no Awake and gets no OnDestroy.
        if (c->awoken_) {
            c->OnDestroy();
        }
        c->StopAllCoroutines();
        c->MarkDead();
        Engine::Instance().Unregister(c.get());
    }
    // Lowers the parent's child count, on which the loops that destroy children depend.
    transform_->DetachFromParent();
    MarkDead();
    SceneVersion::Bump();
    Scene* scene = scene_;
    std::unique_ptr<GameObject> self = scene->Release(this);
    // Components are freed with the object; `self` goes out of scope here.
}
