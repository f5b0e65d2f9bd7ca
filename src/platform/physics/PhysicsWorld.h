// The colliders that physics queries see, and the broad phase over them: trees of the
// colliders' boxes, brought up to date by the first query after something changed.
// Colliders below a transform that moves as one (a picture's root) live in its space: its
// tree holds their boxes relative to it and a query carries the ray into that space, so
// panning or zooming the picture moves no collider. The others live in the world's space.
// Each collider's transform tells the world when it moves relative to its space
// (Transform::WatchMoves), so a query after a fill or with nothing changed does no work,
// and one after a move looks at the moved colliders only. Moved colliders refit the paths
// above them; added or removed ones, or a tree that refitting has made loose, rebuild it.
// Colliders enter and leave through their own enable and disable.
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
        uint64_t sequence = 0;   // when it entered: the order of the hits
        int space = -1;          // in spaces_, once placed
        int32_t item = -1;       // its place in the space's tree
        Matrix4x4 inSpace;       // its matrix relative to the space when last placed
        ColliderPlacement world; // for the exact test, renewed when the world matrix changes
        bool queued = false;     // in moved_
    };
    // The colliders below one transform that moves as one (or, with none, the world's).
    struct Space {
        const Transform* frame = nullptr;
        std::vector<size_t> members; // entry per tree item
        std::vector<Aabb> boxes;     // box per tree item, in the space
        std::vector<int32_t> moved;  // items whose boxes changed since the tree was fitted
        BoundingVolumeHierarchy tree;
        float builtInnerArea = 0.0f;
        bool rebuild = false;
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
    void UpdateEntry(size_t index);
    void Queue(size_t index);
    int SpaceOf(const Transform* frame);
    void Join(size_t index, int space);
    void Leave(size_t index);
    void FitTrees();
    void DropEmptySpaces();
    template <class Visit> void ForEachInReach(const Space& space, const Sweep& sweep, Visit&& visit);
    std::optional<RaycastHit> Cast(Entry& entry, const Sweep& sweep);

    std::vector<Entry> entries_;
    std::vector<Space> spaces_;
    std::vector<Candidate> candidates_; // scratch of Cast, kept to spare allocations
    uint64_t nextSequence_ = 0;
    std::vector<size_t> moved_; // entries to place again
    uint64_t syncedGeometryChanges_ = 0;
    bool membershipChanged_ = false;
    bool shapesChanged_ = false;
};
