// The world part of a frame. Collect() lists the drawable mesh renderers of every loaded
// scene in hierarchy order (depth first, scene by scene); Draw() takes those one camera
// sees, sorts them by sorting order, then back to front by depth, then hierarchy order,
// and sends runs of one material as one batch of triangles. Vertices are transformed on
// the CPU. Perspective triangles that reach behind the near plane are left out, not clipped.
#pragma once

#include "platform/core/Matrix4x4.h"
#include "platform/render/RenderStats.h"

#include <SDL.h>

#include <vector>

class Camera;
class CameraProjection;
class Material;
class Mesh;
class SdlRenderBackend;
class Transform;

class WorldRenderer {
  public:
    void Collect();
    void Draw(const Camera& camera, const CameraProjection& projection, SdlRenderBackend& backend,
              RenderStats& stats);
    int collectedCount() const { return static_cast<int>(items_.size()); }

  private:
    struct Item {
        const Mesh* mesh;
        const Material* material;
        const Matrix4x4* localToWorld;
        int layer;
        int sortingOrder;
    };
    struct Visible {
        int sortingOrder;
        float depth;
        int item;
        Matrix4x4 localToTarget;
    };

    void Walk(Transform* transform);
    void SelectVisible(const Camera& camera, const CameraProjection& projection, int targetWidth,
                       int targetHeight);
    void Append(const Visible& visible, bool perspective, float nearClip);
    void AppendTextureCoordinates(const Mesh& mesh, size_t firstVertex);
    void Flush(SdlRenderBackend& backend, RenderStats& stats);

    std::vector<Item> items_;
    std::vector<Visible> visible_;
    // The batch being built.
    const Material* batchMaterial_ = nullptr;
    bool batchOpaque_ = true;
    float batchExtentU_ = 1.0f;
    float batchExtentV_ = 1.0f;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<unsigned char> behindNear_;
};
