// The colliders that physics queries see, and the broad phase over them: trees of the
// colliders' boxes, brought up to date by the first query after something changed.
// Colliders below a transform that moves as one (a picture's root) live in its space: its
// tree holds their boxes relative to it and a query carries the ray into that space, so
// panning or zooming the picture moves no collider. The others live in the world's space.
// Each space also keeps its colliders' triangles placed in it, and the exact test runs
// there too when the space's frame keeps shapes, so that a tap after a pan transforms
// nothing but its own ray.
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

class GameObject;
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
        const GameObject* object = nullptr;
        int layer = 0;              // its object's, renewed when the object tells of a change
        uint64_t sequence = 0;      // when it entered: the order of the hits
        int space = -1;             // in spaces_, once placed
        int32_t item = -1;          // its place in the space's tree
        ColliderPlacement inSpace;  // relative to the space when last placed
        uint32_t firstTriangle = 0; // its triangles in the space's store
        uint32_t triangleCount = 0;
        bool queued = false; // in moved_
    };
    // A collider's triangle as placed in its space, with a ball around it, so that a query
    // reads it as it is, whatever the frame of the space has done since.
    struct PlacedTriangle {
        Vector3 a;
        Vector3 b;
        Vector3 c;
        Vector3 centre;
        float radius;
    };
    // The colliders below one transform that moves as one (or, with none, the world's).
    struct Space {
        const Transform* frame = nullptr;
        std::vector<size_t> members;           // entry per tree item
        std::vector<Aabb> boxes;               // box per tree item, in the space
        std::vector<int32_t> moved;            // items whose boxes changed since the tree was fitted
        std::vector<PlacedTriangle> triangles; // the members' triangles, member after member
        BoundingVolumeHierarchy tree;
        float builtInnerArea = 0.0f;
        bool rebuild = false;
        bool repack = false; // a member's triangle count changed: lay the store out again
    };
    struct Sweep {
        Vector3 origin;
        Vector3 direction;
        float radius;
        float maxDistance;
        bool hitBackfaces;
    };
    // How one query sees one space. A space whose frame keeps shapes (the world's, or a
    // picture root that only moves and zooms) is tested in its own coordinates, where the
    // sphere is still a sphere; any other frame carries the placed triangles into the world.
    struct SpaceView {
        ColliderPlacement frame; // from the space to the world
        bool testInSpace = true;
        float scale = 1.0f; // world length of a unit of the space, when tested in it
        Sweep sweep;        // in the space when tested in it, else in the world
        // The ray carried into the space for the broad phase, its distances the sweep's,
        // and the margin that holds the sphere there; unusable for a frame scaled flat.
        bool rayInSpace = true;
        Vector3 origin;
        Vector3 direction;
        Vector3 margin;
        float radiusInSpace = 0.0f; // a ball of this radius in the space holds the sphere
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
    void PlaceTriangles(const Entry& entry, Space& space);
    void Repack(Space& space);
    void FitTrees();
    void DropEmptySpaces();
    static SpaceView ViewOf(const Space& space, const Sweep& world);
    template <class Visit> void ForEachInReach(const Space& space, const SpaceView& view, Visit&& visit);
    std::optional<RaycastHit> Cast(const Entry& entry, const Space& space, const SpaceView& view);

    std::vector<Entry> entries_;
    std::vector<Space> spaces_;
    std::vector<Candidate> candidates_;                  // scratch of Cast, kept to spare allocations
    std::vector<std::pair<uint64_t, RaycastHit>> found_; // scratch of SphereCastAll
    uint64_t nextSequence_ = 0;
    std::vector<size_t> moved_; // entries to place again
    uint64_t syncedGeometryChanges_ = 0;
    bool membershipChanged_ = false;
    bool shapesChanged_ = false;
};
