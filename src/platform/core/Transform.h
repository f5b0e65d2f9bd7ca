// Position, rotation and scale of a GameObject, and the object hierarchy: every object
// has exactly one Transform, and parent/child links live here. The world matrix is cached
// and recomputed when this transform or an ancestor changes.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Matrix4x4.h"

#include <string>
#include <vector>

class Transform : public Component {
  public:
    Transform() = default;
    ~Transform() override = default;

    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(Quaternion q);
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(Vector3 s);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vector3 degrees) { setLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 position() const;
    void setPosition(Vector3 world);
    Quaternion rotation() const;
    void setRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vector3 degrees) { setRotation(Quaternion::Euler(degrees)); }
    Vector3 lossyScale() const;

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    void Translate(Vector3 delta) { setLocalPosition(localPosition_ + delta); }

    Transform* parent() const { return parent_; }
    // Keeps the world position when worldPositionStays (as the engine does by default).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform* ancestor) const;
    // A direct child by name, or a descendant by a path of names joined by "/".
    Transform* Find(const std::string& path) const;
    // The names from the root to this object, joined by "/".
    std::string GetPath() const;

    // Told (with `watcher`) at every change that may move this transform relative to its
    // nearest ancestor that moves as one (the world when there is none), and when its
    // object changes layer; the watcher sorts out repeats. Physics keeps its colliders'
    // places and layers up to date this way instead of comparing every matrix. One
    // watcher; null stops.
    using MoveHook = void (*)(void* watcher);
    void WatchMoves(void* watcher, MoveHook hook) {
        moveWatcher_ = watcher;
        moveHook_ = hook;
    }

    // A transform whose subtree moves as one with it, like a picture's root that the
    // camera pans and zooms: its own moves are not told to the watchers below it, whose
    // placement relative to it stays the same. Switching it tells them all.
    bool movesAsOne() const { return movesAsOne_; }
    void setMovesAsOne(bool movesAsOne);

  protected:
    // Called after this transform's placement changed (subclasses lay themselves out).
    virtual void OnTransformChanged() {}
    void MarkDirty();

  private:
    friend class GameObject;
    friend class Scene;
    void DetachFromParent();
    std::vector<Transform*>& Siblings();
    void Invalidate(bool tellWatchers);
    void TellWatcher() const {
        if (moveHook_) {
            moveHook_(moveWatcher_);
        }
    }

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Matrix4x4 world_;
    mutable bool worldDirty_ = true;
    void* moveWatcher_ = nullptr;
    MoveHook moveHook_ = nullptr;
    bool movesAsOne_ = false;
};
