// A loaded scene: it owns its game objects (roots and descendants) and keeps the order
// of its root objects, which is the hierarchy order the renderer and UI follow.
#pragma once

#include <memory>
#include <string>
#include <vector>

class GameObject;
class Transform;

class Scene {
  public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    size_t objectCount() const { return objects_.size(); }

  private:
    friend class GameObject;
    friend class Transform;
    friend class Engine;
    friend class SceneManager;
    void Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject* object);
    // Moves an object and its descendants into another scene.
    void MoveObjectTree(GameObject* root, Scene* to);

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
};
