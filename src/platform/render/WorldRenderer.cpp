/*
 * Turns the scenes' meshes into batches of 2D triangles for the backend. Collect walks the scenes
 * into items_; Draw then picks what one camera sees, and DrawVisible sorts it and merges
 * neighbours that share a material. Append adds each mesh to the current batch and Flush submits
 * it. Collect has to run before Draw, because visible entries are indices into items_, and again
 * after objects, meshes or materials go away, because items hold plain pointers. TargetPlacement
 * and Place give matrices for cameras with a kept image, where the content under a pan root moves
 * by whole pixels.
 */
#include "platform/render/WorldRenderer.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraProjection.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TriangleSubdivider.h"

#include <algorithm>
#include <cmath>

namespace {
// One layer for each bit of the 32-bit culling mask.
constexpr int kLayerCount = 32;
// Texture coordinates wider than this many tiles are clamped (see UploadForTriangles).
constexpr float kMaxTileExtent = 64.0f;
// Points drawn through a pixel offset are first rounded down to this fraction of a pixel,
// so that adding the whole-pixel offset is exact.
constexpr float kSnap = 256.0f;

// One row of the matrix applied to a point, translation included. Rows 0 and 1 give target x and
// y, row 2 the depth, and row 3 the perspective divisor.
float Row(const Matrix4x4& m, int row, Vector3 p) {
    return m.at(row, 0) * p.x + m.at(row, 1) * p.y + m.at(row, 2) * p.z + m.at(row, 3);
}

// How far a box with half-size e reaches along one output axis. Absolute values make its sides add
// up instead of cancelling: a row of (0.6, -0.8, 0) with e = (10, 5, 0) gives 6 + 4 = 10.
// Translation is left out because it moves the box without resizing it.
float RowExtent(const Matrix4x4& m, int row, Vector3 e) {
    return std::fabs(m.at(row, 0)) * e.x + std::fabs(m.at(row, 1)) * e.y + std::fabs(m.at(row, 2)) * e.z;
}

// Multiplies two channels as fractions of 255, rounded to nearest: 255 leaves the other value
// unchanged, and 128 with 128 gives 64.
Uint8 Modulate(Uint8 a, Uint8 b) {
    return static_cast<Uint8>((a * b + 127) / 255);
}

bool NeedsTiling(const Material& material) {
    return material.mainTexture() && material.mainTexture()->wrapMode() == TextureWrapMode::Repeat;
}

// The triangle's box lies wholly outside the clip rectangle, with a pixel to spare for
// rasterisation at the edges.
bool OutsideClip(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c, const SDL_Rect& clip) {
    const float left = static_cast<float>(clip.x) - 1.0f;
    const float top = static_cast<float>(clip.y) - 1.0f;
    const float right = static_cast<float>(clip.x + clip.w) + 1.0f;
    const float bottom = static_cast<float>(clip.y + clip.h) + 1.0f;
    // Only bounding boxes are compared, so a slanted triangle that misses the clip rectangle may
    // still be kept. That costs some work but changes no pixels.
    return std::max({a.x, b.x, c.x}) < left || std::min({a.x, b.x, c.x}) > right ||
           std::max({a.y, b.y, c.y}) < top || std::min({a.y, b.y, c.y}) > bottom;
}
} // namespace

void WorldRenderer::Collect() {
    items_.clear();
    // The pan roots have to be known before the walk, which compares each transform with this
    // list.
    panRoots_.clear();
    for (const Camera* camera : Camera::allCameras()) {
        if (camera->keptImage() && camera->panRoot()) {
            panRoots_.push_back(camera->panRoot());
        }
    }
    Engine::Instance().ForEachScene([this](const Scene& scene) {
        for (GameObject* root : scene.GetRootGameObjects()) {
            Walk(root->transform(), nullptr, Matrix4x4::identity());
        }
    });
}

void WorldRenderer::Walk(Transform* transform, const Transform* panRoot, const Matrix4x4& parentRelative) {
    GameObject* object = transform->gameObject();
    // Returning here skips the whole subtree, so children of an inactive object are not drawn
    // either.
    if (!object->activeSelf() || !object->isAlive()) {
        return;
    }
    Matrix4x4 rootRelative;
    // The nearest pan root above an object wins, and a nested one starts afresh. Below it,
    // rootRelative multiplies up the local transforms, so it does not change when the pan root
    // itself moves.
    if (std::find(panRoots_.begin(), panRoots_.end(), transform) != panRoots_.end()) {
        panRoot = transform;
    } else if (panRoot) {
        rootRelative = parentRelative * Matrix4x4::TRS(transform->localPosition(), transform->localRotation(),
                                                       transform->localScale());
    }
    // The object's enabled renderer (kept on the object by the renderer itself).
    auto* renderer = static_cast<MeshRenderer*>(object->drawer());
    if (renderer && renderer->isAlive() && renderer->sharedMaterial()) {
        MeshFilter* filter = renderer->filter();
        const Mesh* mesh = filter ? filter->sharedMesh().get() : nullptr;
        if (mesh && !mesh->triangles().empty()) {
            // The address of the world matrix is stored rather than a copy, so the item depends on
            // its transform staying alive.
            items_.push_back({renderer, mesh, renderer->sharedMaterial().get(),
                              &transform->localToWorldMatrix(), object->layer(), renderer->sortingOrder(),
                              panRoot, rootRelative});
        }
    }
    for (Transform* child : transform->children()) {
        Walk(child, panRoot, rootRelative);
    }
}

// Splits the pan root's matrix into a whole-pixel pan and a linear part without translation. A
// root at x = 12.4 gets panX = 12, and the remaining 0.4 is dropped, so a small pan does not
// change how the content falls on the pixel grid. Without a kept image, a pan root or an
// orthographic projection, the placement has no root and Place uses world matrices.
WorldRenderer::Placement WorldRenderer::TargetPlacement(const Camera& camera,
                                                        const CameraProjection& projection) {
    Placement placement;
    const Transform* root = camera.panRoot();
    if (!camera.keptImage() || !root || !projection.orthographic()) {
        return placement;
    }
    Matrix4x4 m = projection.LocalToTarget(root->localToWorldMatrix());
    placement.root = root;
    placement.panX = static_cast<int>(std::lround(m.at(0, 3)));
    placement.panY = static_cast<int>(std::lround(m.at(1, 3)));
    // Cleared only after panX and panY have been read from it; the shifts below put the rounded
    // translation back.
    m.at(0, 3) = 0.0f;
    m.at(1, 3) = 0.0f;
    placement.rootLinear = m;
    placement.rootShiftX = static_cast<float>(placement.panX);
    placement.rootShiftY = static_cast<float>(placement.panY);
    return placement;
}

Matrix4x4 WorldRenderer::Place(const Item& item, const CameraProjection& projection,
                               const Placement& placement) {
    Matrix4x4 m;
    // rootRelative is measured from the item's own pan root, so it may only be combined with the
    // linear part of that same root. Other items go through their world matrix and the other
    // shift.
    if (placement.root && item.panRoot == placement.root) {
        m = placement.rootLinear * item.rootRelative;
        m.at(0, 3) += placement.rootShiftX;
        m.at(1, 3) += placement.rootShiftY;
    } else {
        m = projection.LocalToTarget(*item.localToWorld);
        m.at(0, 3) += placement.otherShiftX;
        m.at(1, 3) += placement.otherShiftY;
    }
    return m;
}

bool WorldRenderer::InDepthRange(const Item& item, const Matrix4x4& toTarget,
                                 const CameraProjection& projection, uint32_t cullingMask, float& depth) {
    // The range test comes first because shifting by a negative count or by 32 or more is
    // undefined. On this return, depth is not written.
    if (item.layer < 0 || item.layer >= kLayerCount || !(cullingMask & (1u << item.layer))) {
        return false;
    }
    const Bounds& bounds = item.mesh->bounds();
    depth = Row(toTarget, 2, bounds.center);
    float depthExtent = RowExtent(toTarget, 2, bounds.extents);
    // Keeps a box that touches the range at all: centre depth 10 with extent 3 covers 7 to 13 and
    // passes for a far clip of 12.
    return depth + depthExtent >= projection.nearClip() && depth - depthExtent <= projection.farClip();
}

// The box of the transformed bounds in target pixels. There is no division by row 3, so it holds
// only for orthographic projections.
SDL_FRect WorldRenderer::TargetBox(const Item& item, const Matrix4x4& toTarget) {
    const Bounds& bounds = item.mesh->bounds();
    float x = Row(toTarget, 0, bounds.center);
    float y = Row(toTarget, 1, bounds.center);
    float ex = RowExtent(toTarget, 0, bounds.extents);
    float ey = RowExtent(toTarget, 1, bounds.extents);
    return {x - ex, y - ey, 2.0f * ex, 2.0f * ey};
}

void WorldRenderer::SelectVisible(const Camera& camera, const CameraProjection& projection, int targetWidth,
                                  int targetHeight) {
    visible_.clear();
    uint32_t mask = camera.cullingMask();
    for (size_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        Matrix4x4 toTarget = projection.LocalToTarget(*item.localToWorld);
        float depth = 0.0f;
        if (!InDepthRange(item, toTarget, projection, mask, depth)) {
            continue;
        }
        // Perspective items skip this test because TargetBox does not divide by depth. A box that
        // only touches the target's edge is kept.
        if (projection.orthographic()) {
            SDL_FRect box = TargetBox(item, toTarget);
            if (box.x + box.w < 0.0f || box.x > static_cast<float>(targetWidth) || box.y + box.h < 0.0f ||
                box.y > static_cast<float>(targetHeight)) {
                continue;
            }
        }
        // The depth is that of the bounds' centre, so a whole mesh sorts as one unit.
        visible_.push_back({item.sortingOrder, depth, static_cast<int>(i), toTarget});
    }
}

void WorldRenderer::Draw(const Camera& camera, const CameraProjection& projection, SdlRenderBackend& backend,
                         RenderStats& stats) {
    ++stats.cameras;
    SelectVisible(camera, projection, backend.targetWidth(), backend.targetHeight());
    DrawVisible(visible_, !projection.orthographic(), projection.nearClip(), backend, stats);
}

void WorldRenderer::DrawVisible(std::vector<Visible>& visible, bool perspective, float nearClip,
                                SdlRenderBackend& backend, RenderStats& stats, const PixelOffset* offset,
                                const SDL_Rect* clip) {
    // Lower sorting orders are drawn first, then farther meshes before nearer ones, so later ones
    // cover them. The item index settles ties: std::sort may otherwise place equal elements in any
    // order, and overlapping meshes could swap.
    std::sort(visible.begin(), visible.end(), [](const Visible& a, const Visible& b) {
        if (a.sortingOrder != b.sortingOrder) {
            return a.sortingOrder < b.sortingOrder;
        }
        if (a.depth != b.depth) {
            return a.depth > b.depth;
        }
        return a.item < b.item;
    });
    for (const Visible& v : visible) {
        const Material* material = items_[static_cast<size_t>(v.item)].material;
        // Only neighbours in the sorted order share a batch. Materials A, B, A make three batches,
        // since merging both A meshes would break the drawing order. The material is set after
        // Flush because Flush resets it.
        if (material != batchMaterial_) {
            Flush(backend, stats);
            batchMaterial_ = material;
        }
        Append(v, perspective, nearClip, offset, clip);
        ++stats.meshes;
    }
    // The last batch has no following material change to submit it.
    Flush(backend, stats);
}

// Transforms and tints the mesh's vertices, then adds the indices of the triangles worth drawing.
// batchMaterial_ must already be set, as the tint and the texture come from it.
void WorldRenderer::Append(const Visible& visible, bool perspective, float nearClip,
                           const PixelOffset* offset, const SDL_Rect* clip) {
    const Mesh& mesh = *items_[static_cast<size_t>(visible.item)].mesh;
    const Matrix4x4& m = visible.localToTarget;
    const std::vector<Vector3>& points = mesh.vertices();
    const std::vector<Color32>& colors = mesh.colors32();
    Color32 tint(batchMaterial_->color());
    bool plainTint = tint == Color32(255, 255, 255, 255);
    size_t first = vertices_.size();
    if (perspective) {
        behindNear_.assign(points.size(), 0);
    }
    for (size_t k = 0; k < points.size(); ++k) {
        Vector3 p = points[k];
        float x = Row(m, 0, p);
        float y = Row(m, 1, p);
        if (perspective) {
            float w = Row(m, 3, p);
            // Points nearer than the near clip are flagged, and any triangle using one is left out
            // whole below. The lower limit on w only keeps the division defined for those points.
            behindNear_[k] = w < nearClip;
            w = std::max(w, 1e-6f);
            x /= w;
            y /= w;
        }
        if (offset) {
            // With kSnap at 256, x = 10.3 becomes 2636 / 256 = 10.296875. Rounding before adding
            // means that the fraction is the same for every offset.
            x = std::floor(x * kSnap) / kSnap + static_cast<float>(offset->x);
            y = std::floor(y * kSnap) / kSnap + static_cast<float>(offset->y);
        }
        Color32 c = colors.empty() ? Color32(255, 255, 255, 255) : colors[k];
        if (!plainTint) {
            c = {Modulate(c.r, tint.r), Modulate(c.g, tint.g), Modulate(c.b, tint.b), Modulate(c.a, tint.a)};
        }
        // One translucent vertex makes the whole batch count as translucent, since a batch is a
        // single draw call.
        batchOpaque_ = batchOpaque_ && c.a == 255;
        vertices_.push_back({{x, y}, {c.r, c.g, c.b, c.a}, {0.0f, 0.0f}});
    }
    if (batchMaterial_->mainTexture()) {
        AppendTextureCoordinates(mesh, first);
    }
    // Mesh indices start at 0, but the batch shares one vertex list: if 100 vertices came before,
    // triangle 0, 1, 2 becomes 100, 101, 102.
    int base = static_cast<int>(first);
    const std::vector<int32_t>& triangles = mesh.triangles();
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        int32_t a = triangles[t];
        int32_t b = triangles[t + 1];
        int32_t c = triangles[t + 2];
        if (perspective && (behindNear_[static_cast<size_t>(a)] || behindNear_[static_cast<size_t>(b)] ||
                            behindNear_[static_cast<size_t>(c)])) {
            continue;
        }
        // The positions already include the pixel offset, so the clip rectangle must be in the
        // same shifted pixels.
        if (clip && OutsideClip(vertices_[first + static_cast<size_t>(a)].position,
                                vertices_[first + static_cast<size_t>(b)].position,
                                vertices_[first + static_cast<size_t>(c)].position, *clip)) {
            continue;
        }
        indices_.push_back(base + a);
        indices_.push_back(base + b);
        indices_.push_back(base + c);
    }
}

// Texture coordinates go through the material's scale and offset. A repeating texture is
// drawn from a tiled copy of itself (SDL samples only inside 0..1): each mesh is shifted by
// whole tiles to start in the first one, and Flush divides by the number of tiles used.
void WorldRenderer::AppendTextureCoordinates(const Mesh& mesh, size_t firstVertex) {
    const std::vector<Vector2>& uv = mesh.uv();
    Vector2 scale = batchMaterial_->mainTextureScale();
    Vector2 offset = batchMaterial_->textureOffset();
    bool repeat = NeedsTiling(*batchMaterial_);
    float minU = INFINITY, minV = INFINITY, maxU = -INFINITY, maxV = -INFINITY;
    for (size_t k = firstVertex; k < vertices_.size(); ++k) {
        Vector2 t = uv.empty() ? Vector2() : uv[k - firstVertex];
        float u = t.x * scale.x + offset.x;
        float v = t.y * scale.y + offset.y;
        // Without repetition, coordinates past the picture take its edge texels.
        if (!repeat) {
            u = std::clamp(u, 0.0f, 1.0f);
            v = std::clamp(v, 0.0f, 1.0f);
        }
        vertices_[k].tex_coord = {u, v};
        minU = std::min(minU, u);
        minV = std::min(minV, v);
        maxU = std::max(maxU, u);
        maxV = std::max(maxV, v);
    }
    if (!repeat || vertices_.size() == firstVertex) {
        return;
    }
    // Coordinates from 2.25 to 4.5 shift by 2 to 0.25 to 2.5, and -0.5 to 1.5 shifts by -1 to 0.5
    // to 2.5. Whole tiles do not change the picture, and a low start needs fewer copies.
    float shiftU = std::isfinite(minU) ? std::floor(minU) : 0.0f;
    float shiftV = std::isfinite(minV) ? std::floor(minV) : 0.0f;
    for (size_t k = firstVertex; k < vertices_.size(); ++k) {
        vertices_[k].tex_coord.x -= shiftU;
        vertices_[k].tex_coord.y -= shiftV;
    }
    // The batch draws with one tiled texture, so it keeps the largest extent of its meshes.
    batchExtentU_ = std::max(batchExtentU_, std::min(maxU - shiftU, kMaxTileExtent));
    batchExtentV_ = std::max(batchExtentV_, std::min(maxV - shiftV, kMaxTileExtent));
}

// Submits the current batch, if it has triangles, and resets the batch state either way, so it may
// be called with nothing gathered.
void WorldRenderer::Flush(SdlRenderBackend& backend, RenderStats& stats) {
    if (batchMaterial_ && !indices_.empty()) {
        SDL_Texture* texture = nullptr;
        bool opaque = batchOpaque_;
        if (const auto& source = batchMaterial_->mainTexture()) {
            // An extent of 2.5 asks for 3 repeats. The backend may return another number, so the
            // scaling below uses the result's counts and not the request.
            SdlRenderBackend::Uploaded up =
                backend.UploadForTriangles(*source, static_cast<int>(std::ceil(batchExtentU_)),
                                           static_cast<int>(std::ceil(batchExtentV_)));
            texture = up.texture;
            opaque = opaque && up.opaque;
            float su = 1.0f / static_cast<float>(up.repeatsX);
            float sv = 1.0f / static_cast<float>(up.repeatsY);
            // SDL's texture rows run from the top; texture coordinate v = 0 is the bottom.
            for (SDL_Vertex& v : vertices_) {
                // With 3 repeats, u = 2.5 becomes about 0.83. When fewer repeats were made than
                // needed, the clamp holds the rest at the last edge.
                v.tex_coord.x = std::clamp(v.tex_coord.x * su, 0.0f, 1.0f);
                v.tex_coord.y = 1.0f - std::clamp(v.tex_coord.y * sv, 0.0f, 1.0f);
            }
        }
        if (texture) {
            // Runs after the coordinates are final, because the midpoints interpolate them. It
            // replaces both lists, so the triangle count below includes the split pieces.
            TriangleSubdivider::SplitLarge(vertices_, indices_);
        }
        backend.DrawGeometry(vertices_, indices_, texture, batchMaterial_->blendMode(), opaque);
        ++stats.drawCalls;
        stats.triangles += static_cast<int>(indices_.size() / 3);
    }
    vertices_.clear();
    indices_.clear();
    batchMaterial_ = nullptr;
    batchOpaque_ = true;
    // Starting from 1 means that at least one full tile is requested, even for a mesh that uses a
    // small part of the texture.
    batchExtentU_ = 1.0f;
    batchExtentV_ = 1.0f;
}
