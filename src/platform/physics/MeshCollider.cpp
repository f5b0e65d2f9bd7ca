/*
 * Ties a mesh to the physics world: enabling registers the collider, while disabling or destroying
 * it takes it out. A new mesh only marks the shape stale, and the baking waits until PhysicsWorld
 * asks shapeStale(), so several changes between queries cost one bake.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

MeshCollider::~MeshCollider() {
    // Normally gone already through OnDisable; this covers a collider freed without it.
    PhysicsWorld::Instance().Remove(this);
}

void MeshCollider::setSharedMesh(std::shared_ptr<Mesh> mesh) {
    sharedMesh_ = std::move(mesh);
    shapeStale_ = true;
    PhysicsWorld::Instance().ShapeChanged(this);
}

void MeshCollider::Awake() {
    if (sharedMesh_) {
        return;
    }
    if (auto* filter = GetComponent<MeshFilter>()) {
        setSharedMesh(filter->sharedMesh());
    }
}

void MeshCollider::OnEnable() {
    PhysicsWorld::Instance().Add(this);
}

void MeshCollider::OnDisable() {
    PhysicsWorld::Instance().Remove(this);
}

bool MeshCollider::shapeStale() const {
    return shapeStale_ || (sharedMesh_ && sharedMesh_->geometryRevision() != bakedRevision_);
}

void MeshCollider::Bake() {
    const std::string& owner = gameObject() ? gameObject()->name() : name();
    if (sharedMesh_) {
        shape_.Bake(sharedMesh_->vertices(), sharedMesh_->triangles(), owner);
        bakedRevision_ = sharedMesh_->geometryRevision();
    } else {
        // Baking empty lists clears the old triangles, so a collider whose mesh was taken away
        // stops being hit.
        shape_.Bake({}, {}, owner);
    }
    shapeStale_ = false;
}
