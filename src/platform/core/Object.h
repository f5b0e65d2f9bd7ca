// Base of everything that lives in a scene (game objects and components): a name, an
// instance id, and a liveness block that Ref<T> watches so that references to a
// destroyed object read as null instead of dangling.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct ObjectLife {
    bool alive = true;
};

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    uint64_t GetInstanceID() const { return id_; }
    // False once the object is destroyed. Destroy() takes effect at the end of the frame,
    // so until then the object is still alive.
    bool isAlive() const { return life_->alive; }
    const std::shared_ptr<ObjectLife>& life() const { return life_; }

    // Destroys a game object (with its children and components) or a component at the
    // end of the current frame, or after `delay` seconds of game time.
    static void Destroy(Object* object, float delay = 0.0f);
    // Destroys at once. Safe during an update: iteration skips the removed entries.
    static void DestroyImmediate(Object* object);

  protected:
    // Called by the engine to actually remove the object; subclasses detach themselves.
    virtual void DestroyNow() = 0;
    void MarkDead() { life_->alive = false; }
    void MarkDestroyPending() { destroyPending_ = true; }
    bool destroyPending() const { return destroyPending_; }

  private:
    friend class Engine;
    std::string name_;
    uint64_t id_;
    std::shared_ptr<ObjectLife> life_;
    bool destroyPending_ = false;
};
