/*
 * Makes the renderer its object's drawer while it is enabled, and works out the world box of the
 * filter's mesh. A new material or sorting order bumps the scene version, which RenderSystem
 * compares to decide on a new frame.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneVersion.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> material) {
    if (material == sharedMaterial_) {
        return;
    }
    sharedMaterial_ = std::move(material);
    SceneVersion::Bump();
}

void MeshRenderer::setSortingOrder(int order) {
    sortingOrder_ = order;
    SceneVersion::Bump();
}

MeshFilter* MeshRenderer::filter() {
    // Only a found filter is remembered; after a null result the next call searches again.
    if (!filter_) {
        filter_ = GetComponent<MeshFilter>();
    }
    return filter_.get();
}

Bounds MeshRenderer::bounds() {
    MeshFilter* f = filter();
    const Matrix4x4& world = transform()->localToWorldMatrix();
    if (!f || !f->sharedMesh()) {
        return Bounds(world.MultiplyPoint3x4(Vector3::zero()), Vector3::zero());
    }
    const Bounds& local = f->sharedMesh()->bounds();
    Vector3 lo = local.min();
    Vector3 hi = local.max();
    Vector3 first = world.MultiplyPoint3x4(lo);
    Vector3 worldMin = first;
    Vector3 worldMax = first;
    // A rotation can make any corner the outermost, so all eight are transformed. The bits pick
    // the sides: corner 5 (binary 101) takes hi.x, lo.y, hi.z.
    for (int corner = 1; corner < 8; ++corner) {
        Vector3 p{(corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z};
        Vector3 w = world.MultiplyPoint3x4(p);
        worldMin = Vector3::Min(worldMin, w);
        worldMax = Vector3::Max(worldMax, w);
    }
    return Bounds::FromMinMax(worldMin, worldMax);
}

void MeshRenderer::OnEnable() {
    gameObject()->setDrawer(this);
    SceneVersion::Bump();
}

void MeshRenderer::OnDisable() {
    // Another drawer may have taken the place since; it is left alone.
    if (gameObject()->drawer() == this) {
        gameObject()->setDrawer(nullptr);
    }
    SceneVersion::Bump();
}
