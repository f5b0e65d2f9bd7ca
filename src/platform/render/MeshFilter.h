// Holds the mesh of its object for the object's MeshRenderer and MeshCollider.
#pragma once

#include "platform/core/Component.h"

#include <memory>

class Mesh;

class MeshFilter : public Component {
  public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }
    void setSharedMesh(std::shared_ptr<Mesh> mesh);

  private:
    std::shared_ptr<Mesh> sharedMesh_;
};
