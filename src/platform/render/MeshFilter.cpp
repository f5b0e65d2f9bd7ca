/*
 * Swaps the held mesh and bumps the scene version for a redraw.
 */
#include "platform/render/MeshFilter.h"

#include "platform/core/SceneVersion.h"
#include "platform/render/Mesh.h"

void MeshFilter::setSharedMesh(std::shared_ptr<Mesh> mesh) {
    sharedMesh_ = std::move(mesh);
    SceneVersion::Bump();
}
