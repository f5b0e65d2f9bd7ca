// The world part of a frame. Collect() lists the drawable mesh renderers of every loaded
// scene in hierarchy order (depth first, scene by scene); Draw() takes those one camera
// sees, sorts them by sorting order, then back to front by depth, then hierarchy order,
// and sends runs of one material as one batch of triangles. Vertices are transformed on
// the CPU. Perspective triangles that reach behind the near plane are left out, not clipped.
//
// For a camera's kept image (Camera::KeepImage), an item under the camera's pan root is
// placed by its transforms relative to that root, with the root's own translation rounded
// to whole target pixels: the root then moves the items by whole pixels, exactly, which is
// what lets the kept image scroll instead of redrawing. (On screen the picture is thus up
// to half a pixel from where captures, drawn directly, place it.)
#pragma once

#include "platform/core/Matrix4x4.h"
#include "platform/render/RenderStats.h"

#include <SDL.h>

#include <vector>

class Camera;
class CameraProjection;
class Material;
class Mesh;
class MeshRenderer;
class SdlRenderBackend;
class Transform;

class WorldRenderer {
  public:
    struct Item {
        const MeshRenderer* renderer;
        const Mesh* mesh;
        const Material* material;
        const Matrix4x4* localToWorld;
        int layer;
        int sortingOrder;
        // The nearest pan root above (or at) the object, and the object's matrix relative
        // to it; null when there is none.
        const Transform* panRoot;
        Matrix4x4 rootRelative;
    };
    struct Visible {
        int sortingOrder;
        float depth;
        int item;
        Matrix4x4 localToTarget;
    };
    // How one camera places the items: those under `root` by root-relative matrices
    // (`rootLinear`, the root's placement without its x/y translation, then `rootShift`),
    // the others by their world matrix (then `otherShift`). Shifts are whole pixels.
    struct Placement {
        const Transform* root = nullptr;
        Matrix4x4 rootLinear;
        float rootShiftX = 0.0f;
        float rootShiftY = 0.0f;
        float otherShiftX = 0.0f;
        float otherShiftY = 0.0f;
        // The root's translation rounded to target pixels (the pan).
        int panX = 0;
        int panY = 0;
    };

    void Collect();
    void Draw(const Camera& camera, const CameraProjection& projection, SdlRenderBackend& backend,
              RenderStats& stats);
    int collectedCount() const { return static_cast<int>(items_.size()); }
    const std::vector<Item>& items() const { return items_; }

    // The placement of a camera's kept image: its pan root at whole pixels.
    static Placement TargetPlacement(const Camera& camera, const CameraProjection& projection);
    static Matrix4x4 Place(const Item& item, const CameraProjection& projection, const Placement& placement);
    // Whether the item is on a layer the camera draws and within its depth range, with
    // its depth; false when it is left out.
    static bool InDepthRange(const Item& item, const Matrix4x4& toTarget, const CameraProjection& projection,
                             uint32_t cullingMask, float& depth);
    // The item's box in target pixels under that matrix (orthographic).
    static SDL_FRect TargetBox(const Item& item, const Matrix4x4& toTarget);
    // Sorts and draws the list (its matrices in the bound target's pixels). With a pixel
    // offset, every vertex is first rounded down to a whole pixel and then moved by the
    // offset: the pixels drawn then do not depend on where the target starts (a kept
    // image drawn at two origins gives the same picture).
    struct PixelOffset {
        int x;
        int y;
    };
    // With a clip rectangle (in the same pixels as the vertices), triangles wholly outside
    // it are not sent: the renderer would draw nothing of them, yet still set each one up,
    // which is most of the cost of a small region of a detailed picture.
    void DrawVisible(std::vector<Visible>& visible, bool perspective, float nearClip,
                     SdlRenderBackend& backend, RenderStats& stats, const PixelOffset* offset = nullptr,
                     const SDL_Rect* clip = nullptr);

  private:
    void Walk(Transform* transform, const Transform* panRoot, const Matrix4x4& rootRelative);
    void SelectVisible(const Camera& camera, const CameraProjection& projection, int targetWidth,
                       int targetHeight);
    void Append(const Visible& visible, bool perspective, float nearClip, const PixelOffset* offset,
                const SDL_Rect* clip);
    void AppendTextureCoordinates(const Mesh& mesh, size_t firstVertex);
    void Flush(SdlRenderBackend& backend, RenderStats& stats);

    std::vector<Item> items_;
    std::vector<Visible> visible_;
    std::vector<const Transform*> panRoots_;
    // The batch being built.
    const Material* batchMaterial_ = nullptr;
    bool batchOpaque_ = true;
    float batchExtentU_ = 1.0f;
    float batchExtentV_ = 1.0f;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<unsigned char> behindNear_;
};
