/*
 * Stores each placement relative to the parent and derives world values on demand. A setter that
 * really changes something marks the subtree's matrices stale, tells the move watchers, bumps the
 * scene version and calls the subclass hook; the matrices are rebuilt at the next read. Root
 * transforms have no parent list, so their order lives in the scene's root list, and Siblings
 * picks the right one for the hierarchy edits.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneVersion.h"

#include <algorithm>

void Transform::MarkDirty() {
    Invalidate(true);
    SceneVersion::Bump();
    OnTransformChanged();
}

// Marks the world matrices of this subtree stale. While watchers are to be told, the walk
// also goes below matrices that are stale already; it stops telling below a transform
// that moves as one.
void Transform::Invalidate(bool tellWatchers) {
    const bool wasStale = worldDirty_;
    worldDirty_ = true;
    if (tellWatchers) {
        TellWatcher();
    }
    // A stale matrix has only stale ones below it, because reading a child's matrix refreshes its
    // ancestors first. With nobody to tell, the walk can end here.
    if (wasStale && !tellWatchers) {
        return;
    }
    const bool tellBelow = tellWatchers && !movesAsOne_;
    for (Transform* child : children_) {
        child->Invalidate(tellBelow);
    }
}

void Transform::setMovesAsOne(bool movesAsOne) {
    if (movesAsOne == movesAsOne_) {
        return;
    }
    movesAsOne_ = movesAsOne;
    // Starts at the children, since this transform's own placement relative to its nearest such
    // ancestor is unaffected by the switch.
    for (Transform* child : children_) {
        child->Invalidate(true);
    }
}

void Transform::setLocalPosition(Vector3 p) {
    if (p != localPosition_) {
        localPosition_ = p;
        MarkDirty();
    }
}

void Transform::setLocalRotation(Quaternion q) {
    if (q != localRotation_) {
        localRotation_ = q;
        MarkDirty();
    }
}

void Transform::setLocalScale(Vector3 s) {
    if (s != localScale_) {
        localScale_ = s;
        MarkDirty();
    }
}

// Refreshes stale ancestors by recursion, then applies the local matrix inside the parent's, so
// the parent's scale and rotation also act on the local position.
const Matrix4x4& Transform::localToWorldMatrix() const {
    if (worldDirty_) {
        Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

Vector3 Transform::position() const {
    const Matrix4x4& m = localToWorldMatrix();
    return {m.at(0, 3), m.at(1, 3), m.at(2, 3)};
}

void Transform::setPosition(Vector3 world) {
    setLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
    return parent_ ? (parent_->rotation() * localRotation_).normalized() : localRotation_;
}

void Transform::setRotation(Quaternion world) {
    setLocalRotation(parent_ ? (parent_->rotation().inverse() * world).normalized() : world);
}

// Multiplies the scales up the chain axis by axis, ignoring rotations: a local x of 2 under a
// parent of 3 gives 6.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) {
        s = Vector3::Scale(s, p->localScale_);
    }
    return s;
}

std::vector<Transform*>& Transform::Siblings() {
    if (parent_) {
        return parent_->children_;
    }
    return gameObject()->scene()->roots_;
}

void Transform::DetachFromParent() {
    auto& siblings = Siblings();
    // From the back: children are mostly removed last first (a layer's pieces).
    auto it = std::find(siblings.rbegin(), siblings.rend(), this);
    if (it != siblings.rend()) {
        // A reverse iterator's base is one place past its element, so the step forward is needed
        // to erase this transform and not its neighbour.
        siblings.erase(std::next(it).base());
    }
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Refusing itself and its own descendants keeps the hierarchy free of cycles, which the walks
    // up to the root rely on to end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) {
        return;
    }
    // World values are read while the old parent is still linked; after the detach they would come
    // out relative to nothing.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    bool wasActive = gameObject()->activeInHierarchy();

    // Must precede the scene move, because a root finds its sibling list through the scene it is
    // in.
    DetachFromParent();
    if (parent && parent->gameObject()->scene() != gameObject()->scene()) {
        gameObject()->scene()->MoveObjectTree(gameObject(), parent->gameObject()->scene());
    }
    parent_ = parent;
    Siblings().push_back(this);

    if (worldPositionStays) {
        localPosition_ = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
        localRotation_ = parent ? (parent->rotation().inverse() * worldRot).normalized() : worldRot;
        Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
        // A world scale of 2 under a parent scale of 4 becomes 0.5 locally; under a parent scale
        // of 0 it stays 2.
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    worldDirty_ = false;
    MarkDirty();
    if (wasActive != gameObject()->activeInHierarchy()) {
        gameObject()->RefreshActiveTree();
    }
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) {
        t = t->parent_;
    }
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    auto& siblings = const_cast<Transform*>(this)->Siblings();
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return static_cast<int>(it - siblings.begin());
}

// The index counts places after this transform has been taken out: moving A to 2 in [A, B, C]
// leaves [B, C], then gives [B, C, A]. Clamping to the shortened list is also what lets
// SetAsLastSibling pass the full size.
void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    SceneVersion::Bump();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor) {
            return true;
        }
    }
    return false;
}

// Matches one name per level, so "a/b" looks for "b" below each child named "a". Siblings may
// share a name: if the first "a" has no "b", the next one is tried.
Transform* Transform::Find(const std::string& path) const {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject()->name() == head) {
            if (slash == std::string::npos) {
                return child;
            }
            if (Transform* found = child->Find(path.substr(slash + 1))) {
                return found;
            }
        }
    }
    return nullptr;
}

std::string Transform::GetPath() const {
    std::string path = gameObject()->name();
    for (const Transform* p = parent_; p; p = p->parent_) {
        path = p->gameObject()->name() + "/" + path;
    }
    return path;
}
