// The colliders that physics queries see, and the broad phase over them: a tree of the
// colliders' world boxes, brought up to date by the first query after something changed.
// Each collider's transform tells the world when it moves (Transform::WatchMoves), so a
// query after a fill or with nothing changed does no work, and one after a move looks at
// the moved colliders only. Moved colliders refit the tree; added or removed ones, or a
// tree that refitting has made loose, rebuild it. Colliders enter and leave through their
// own enable and disable.
#pragma once

#include "platform/core/Ray.h"
#include "platform/physics/BoundingVolumeHierarchy.h"
#include "platform/physics/ColliderPlacement.h"
#include "platform/physics/RaycastHit.h"

#include <cstdint>
#include <optional>
#include <vector>

class MeshCollider;
class Transform;

class PhysicsWorld {
  public:
    static PhysicsWorld& Instance();

    void Add(MeshCollider* collider);
    void Remove(MeshCollider* collider);
    // The collider got a new mesh: its shape is baked again by the next query.
    void ShapeChanged(MeshCollider* collider);
    // The collider's transform moved: its place is worked out again by the next query.
    void Moved(MeshCollider* collider);

    // One hit per collider on layerMask that the sphere touches, in the order the
    // colliders entered the world. The arguments are checked by Physics.
    std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance, int layerMask,
                                          bool hitBackfaces);

    // Brings the tree up to date; queries call it, benchmarks call it to measure it.
    void Sync();

  private:
    struct Entry {
        MeshCollider* collider = nullptr;
        const Transform* transform = nullptr;
        uint64_t sequence = 0; // when it entered: the order of the hits
        ColliderPlacement placement;
        bool placed = false;
        bool queued = false; // in moved_
    };
    struct Sweep {
        Vector3 origin;
        Vector3 direction;
        float radius;
        float maxDistance;
        bool hitBackfaces;
    };

    // A triangle worth the exact test, and the earliest its ball lets the sphere reach it.
    struct Candidate {
        float bound;
        int triangle;
    };

    PhysicsWorld() = default;
    bool UpdateEntry(size_t index);
    void Queue(size_t index);
    std::optional<RaycastHit> Cast(const Entry& entry, const Sweep& sweep);

    std::vector<Entry> entries_;
    std::vector<Aabb> boxes_; // world box per entry, the tree's items
    BoundingVolumeHierarchy tree_;
    std::vector<Candidate> candidates_; // scratch of Cast, kept to spare allocations
    float builtInnerArea_ = 0.0f;
    uint64_t nextSequence_ = 0;
    std::vector<size_t> moved_; // entries to place again
    uint64_t syncedGeometryChanges_ = 0;
    bool membershipChanged_ = false;
    bool shapesChanged_ = false;
};
