// A collider made of a mesh's triangles, placed by its object's transform and found by
// physics queries on its object's layer while it is enabled on an active object. It bakes
// the mesh's points and triangles, and bakes again when they change (the mesh's geometry
// revision), never for colour changes. Convex hulls are not offered.
#pragma once

#include "platform/core/Component.h"
#include "platform/physics/CollisionMesh.h"

#include <cstdint>
#include <memory>

class Mesh;

class MeshCollider : public Component {
  public:
    MeshCollider() = default;
    ~MeshCollider() override;

    const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }
    void setSharedMesh(std::shared_ptr<Mesh> mesh);

    // Without a mesh of its own it takes its object's MeshFilter mesh, as the engine does.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    // Whether the mesh or its geometry changed since the last bake; PhysicsWorld bakes
    // again before a query and then reads bakedShape.
    bool shapeStale() const;
    void Bake();
    const CollisionMesh& bakedShape() const { return shape_; }

    std::shared_ptr<Mesh> sharedMesh_;
    CollisionMesh shape_;
    bool shapeStale_ = true; // a new mesh was set
    uint64_t bakedRevision_ = 0;
    int worldIndex_ = -1; // the entry in PhysicsWorld while registered
};
