#include "platform/render/KeptImage.h"

#include "platform/core/Color.h"
#include "platform/core/Matrix4x4.h"
#include "platform/core/SceneVersion.h"

#include "platform/render/BackendTexture.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraProjection.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderStats.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/render/Texture2D.h"
#include "platform/render/WorldRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// More changed regions than this are drawn as one.
constexpr size_t kMaxRegions = 16;
// How far the software renderer's drawing viewport reaches beyond the image's top-left
// corner (see Redraw). Points are drawn at 1/256 pixel, so their coordinates stay exact in
// floats below 2^15. An accelerated renderer needs no shift, and could not take one: a GL
// viewport that wide passes the driver's largest viewport and is cut down, which moved the
// whole picture off the image.
constexpr int kSoftwareViewportShift = 16384;

bool Empty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

int64_t Area(const SDL_Rect& r) {
    return Empty(r) ? 0 : static_cast<int64_t>(r.w) * r.h;
}

// Empty (zero size) when the rectangles do not overlap.
SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect shared{};
    SDL_IntersectRect(&a, &b, &shared);
    return shared;
}

bool Touch(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Regions that touch become the rectangle around both, until none touch.
void MergeTouching(std::vector<SDL_Rect>& regions) {
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t a = 0; a < regions.size() && !merged; ++a) {
            for (size_t b = a + 1; b < regions.size(); ++b) {
                if (Touch(regions[a], regions[b])) {
                    SDL_Rect both{};
                    SDL_UnionRect(&regions[a], &regions[b], &both);
                    regions[a] = both;
                    regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(b));
                    merged = true;
                    break;
                }
            }
        }
    }
}

// Whole pixels around the box, with one pixel to spare for rasterisation at the edges.
SDL_Rect PixelBox(const SDL_FRect& box) {
    int x0 = static_cast<int>(std::floor(box.x)) - 1;
    int y0 = static_cast<int>(std::floor(box.y)) - 1;
    int x1 = static_cast<int>(std::ceil(box.x + box.w)) + 1;
    int y1 = static_cast<int>(std::ceil(box.y + box.h)) + 1;
    return {x0, y0, x1 - x0, y1 - y0};
}
} // namespace

// What the kept image holds and what it was drawn from.
class KeptImage::State {
  public:
    bool Draw(WorldRenderer& world, const Camera& camera, const CameraProjection& projection,
              SdlRenderBackend& backend, RenderStats& stats);
    bool Prepare(WorldRenderer& world, const Camera& camera, const CameraProjection& projection,
                 SdlRenderBackend& backend, RenderStats& stats, int64_t pixelBudget);

    int margin = KeptImage::kMargin;
    bool valid = false;
    int64_t redrawnPixels = 0;
    bool wantsFrame = false;
    // Regions of kept space never drawn for the shots in drawn_ (Prepare stopped short).
    std::vector<SDL_Rect> pending;
    uint64_t readyAt = 0;

  private:
    struct Shot {
        const MeshRenderer* renderer;
        uint64_t meshRevision;
        const Material* material;
        uint64_t materialRevision;
        const Texture2D* texture;
        uint64_t textureRevision;
        int sortingOrder;
        int item;
        float depth;
        Matrix4x4 toKept;
        SDL_Rect box;
        bool SameAs(const Shot& other) const;
    };

    // Whether the kept image can draw this camera into the bound target.
    bool Serves(const Camera& camera, const CameraProjection& projection,
                const SdlRenderBackend::Bound& target) const;
    // Takes the shots, sizes and moves the image for the target and binds it, with every
    // region to redraw in dirty_ (what changed, and what was still pending). False when
    // the image cannot be bound (the target is bound again).
    bool Begin(const WorldRenderer& world, const Camera& camera, const CameraProjection& projection,
               WorldRenderer::Placement& placement, const SdlRenderBackend::Bound& target,
               SdlRenderBackend& backend);
    // The shots taken are now what the image shows (but for what is pending).
    void Finish(const WorldRenderer::Placement& placement);
    void TakeShots(const WorldRenderer& world, const Camera& camera, const CameraProjection& projection,
                   const WorldRenderer::Placement& placement);
    void FindChanges();
    // Moves the image so that it holds the view, keeping what both rectangles share.
    bool Follow(const SDL_Rect& view, SdlRenderBackend& backend);
    void Redraw(const SDL_Rect& region, WorldRenderer& world, const CameraProjection& projection,
                SdlRenderBackend& backend, RenderStats& stats);
    void AddDirty(const SDL_Rect& rect);
    // While the pan root's scale changes from frame to frame (a pinch), the image is shown
    // scaled instead of redrawn; the first frame at rest redraws it. The factor, or 0 when
    // this frame is not such a frame.
    float ZoomFactor(const WorldRenderer::Placement& placement) const;
    void ShowScaled(float factor, const WorldRenderer::Placement& placement,
                    const SdlRenderBackend::Bound& target, SdlRenderBackend& backend);

    std::unique_ptr<BackendTexture> image_;
    std::unique_ptr<BackendTexture> spare_;
    // The rectangle of kept space the image holds.
    SDL_Rect area_{0, 0, 0, 0};
    Color background_;
    std::vector<Shot> drawn_;
    std::vector<Shot> shots_;
    std::vector<SDL_Rect> dirty_;
    // The pan root's placement when the image was drawn, and in the last frame.
    Matrix4x4 drawnRoot_;
    Matrix4x4 lastRoot_;
};

KeptImage::KeptImage(int margin) : state_(std::make_unique<State>()) {
    state_->margin = std::max(margin, 0);
}
KeptImage::~KeptImage() = default;

void KeptImage::Invalidate() {
    state_->valid = false;
}

int64_t KeptImage::redrawnPixels() const {
    return state_->redrawnPixels;
}

bool KeptImage::wantsAnotherFrame() const {
    return state_->wantsFrame;
}

bool KeptImage::ready() const {
    return state_->valid && state_->pending.empty();
}

uint64_t KeptImage::readyAt() const {
    return state_->readyAt;
}

bool KeptImage::Prepare(WorldRenderer& world, const Camera& camera, const CameraProjection& projection,
                        SdlRenderBackend& backend, RenderStats& stats, int64_t pixelBudget) {
    return state_->Prepare(world, camera, projection, backend, stats, pixelBudget);
}

bool KeptImage::Draw(WorldRenderer& world, const Camera& camera, const CameraProjection& projection,
                     SdlRenderBackend& backend, RenderStats& stats) {
    return state_->Draw(world, camera, projection, backend, stats);
}

bool KeptImage::State::Shot::SameAs(const Shot& other) const {
    return renderer == other.renderer && meshRevision == other.meshRevision && material == other.material &&
           materialRevision == other.materialRevision && texture == other.texture &&
           textureRevision == other.textureRevision && sortingOrder == other.sortingOrder &&
           item == other.item && toKept == other.toKept;
}

bool KeptImage::State::Serves(const Camera& camera, const CameraProjection& projection,
                              const SdlRenderBackend::Bound& target) const {
    if (!projection.orthographic() || camera.clearFlags() != CameraClearFlags::SolidColor) {
        return false;
    }
    const int width = target.width + 2 * margin;
    const int height = target.height + 2 * margin;
    if (width > SdlRenderBackend::kMaxTextureSize || height > SdlRenderBackend::kMaxTextureSize) {
        return false;
    }
    // A camera drawn for a moment into a texture of another size (a video frame, a shared
    // screenshot) draws directly and leaves the kept image as it is; only the screen's new
    // size (a resized window) makes a new one.
    return !(valid && image_ && image_->get() && (image_->width() != width || image_->height() != height) &&
             target.texture != nullptr);
}

bool KeptImage::State::Draw(WorldRenderer& world, const Camera& camera, const CameraProjection& projection,
                            SdlRenderBackend& backend, RenderStats& stats) {
    const SdlRenderBackend::Bound target = backend.bound();
    if (!Serves(camera, projection, target)) {
        return false;
    }
    ++stats.cameras;
    WorldRenderer::Placement placement = WorldRenderer::TargetPlacement(camera, projection);
    // Only the screen shows a pinch scaled; what a texture holds is read as a picture.
    const float zoom = target.texture == nullptr ? ZoomFactor(placement) : 0.0f;
    lastRoot_ = placement.rootLinear;
    wantsFrame = zoom > 0.0f;
    if (wantsFrame) {
        ShowScaled(zoom, placement, target, backend);
        redrawnPixels = 0;
        return true;
    }
    if (!Begin(world, camera, projection, placement, target, backend)) {
        return false;
    }
    for (const SDL_Rect& region : dirty_) {
        Redraw(region, world, projection, backend, stats);
    }
    backend.Rebind(target);
    const SDL_Rect view{-placement.panX, -placement.panY, target.width, target.height};
    backend.CopyImage(*image_, {view.x - area_.x, view.y - area_.y, view.w, view.h},
                      {0, 0, target.width, target.height});
    Finish(placement);
    return true;
}

bool KeptImage::State::Prepare(WorldRenderer& world, const Camera& camera, const CameraProjection& projection,
                               SdlRenderBackend& backend, RenderStats& stats, int64_t pixelBudget) {
    const SdlRenderBackend::Bound target = backend.bound();
    if (!Serves(camera, projection, target)) {
        return false;
    }
    WorldRenderer::Placement placement = WorldRenderer::TargetPlacement(camera, projection);
    lastRoot_ = placement.rootLinear;
    wantsFrame = false;
    if (!Begin(world, camera, projection, placement, target, backend)) {
        return false;
    }
    pending.swap(dirty_);
    MergeTouching(pending);
    for (int64_t left = std::max<int64_t>(pixelBudget, 1); left > 0 && !pending.empty();) {
        SDL_Rect& next = pending.front();
        if (Area(next) <= left) {
            Redraw(next, world, projection, backend, stats);
            left -= Area(next);
            pending.erase(pending.begin());
        } else {
            // A band of whole rows off the top.
            const int rows = static_cast<int>(std::clamp<int64_t>(left / next.w, 1, next.h));
            Redraw({next.x, next.y, next.w, rows}, world, projection, backend, stats);
            next.y += rows;
            next.h -= rows;
            left = 0;
            if (Empty(next)) {
                pending.erase(pending.begin());
            }
        }
    }
    backend.Rebind(target);
    Finish(placement);
    return true;
}

bool KeptImage::State::Begin(const WorldRenderer& world, const Camera& camera,
                             const CameraProjection& projection, WorldRenderer::Placement& placement,
                             const SdlRenderBackend::Bound& target, SdlRenderBackend& backend) {
    const int width = target.width + 2 * margin;
    const int height = target.height + 2 * margin;
    placement.rootShiftX = placement.rootShiftY = 0.0f;
    placement.otherShiftX = static_cast<float>(-placement.panX);
    placement.otherShiftY = static_cast<float>(-placement.panY);
    TakeShots(world, camera, projection, placement);

    Color background = camera.backgroundColor();
    if (!camera.targetTexture()) {
        // The screen has no transparency.
        background.a = 1.0f;
    }
    const SDL_Rect view{-placement.panX, -placement.panY, target.width, target.height};
    bool whole = !valid || !image_ || !image_->get() || image_->width() != width ||
                 image_->height() != height || !(background == background_) || drawn_.size() != shots_.size();
    dirty_.clear();
    if (!whole) {
        FindChanges();
        whole = dirty_.size() == 1 && Contains(dirty_.front(), area_);
    }
    if (!whole) {
        dirty_.insert(dirty_.end(), pending.begin(), pending.end());
    }
    pending.clear();
    if (!whole && !Contains(area_, view) && !Follow(view, backend)) {
        whole = true;
    }
    background_ = background;
    if (whole) {
        area_ = {view.x - margin, view.y - margin, width, height};
        dirty_.assign(1, area_);
    }
    redrawnPixels = 0;
    if (!backend.BindImage(image_, width, height)) {
        backend.Rebind(target);
        valid = false;
        return false;
    }
    return true;
}

void KeptImage::State::Finish(const WorldRenderer::Placement& placement) {
    drawn_.swap(shots_);
    drawnRoot_ = placement.rootLinear;
    valid = true;
    if (pending.empty()) {
        readyAt = SceneVersion::Current();
    }
}

float KeptImage::State::ZoomFactor(const WorldRenderer::Placement& placement) const {
    const Matrix4x4& now = placement.rootLinear;
    if (!placement.root || !valid || !pending.empty() || !image_ || !image_->get() || now == drawnRoot_ ||
        now == lastRoot_) {
        return 0.0f;
    }
    // Only a plain change of scale (no turn, the same on both axes) is shown scaled.
    auto plain = [](const Matrix4x4& m) {
        return m.at(0, 1) == 0.0f && m.at(1, 0) == 0.0f && m.at(0, 0) != 0.0f;
    };
    if (!plain(now) || !plain(drawnRoot_)) {
        return 0.0f;
    }
    float factor = now.at(0, 0) / drawnRoot_.at(0, 0);
    float factorY = now.at(1, 1) / drawnRoot_.at(1, 1);
    return factor > 0.0f && std::fabs(factorY - factor) <= 1e-4f * factor ? factor : 0.0f;
}

void KeptImage::State::ShowScaled(float factor, const WorldRenderer::Placement& placement,
                                  const SdlRenderBackend::Bound& target, SdlRenderBackend& backend) {
    backend.FillRect({0, 0, target.width, target.height}, background_);
    // A point k of kept space was drawn at k + the pan; it is now at factor x k + the pan.
    const SDL_FRect to{factor * static_cast<float>(area_.x) + static_cast<float>(placement.panX),
                       factor * static_cast<float>(area_.y) + static_cast<float>(placement.panY),
                       factor * static_cast<float>(area_.w), factor * static_cast<float>(area_.h)};
    backend.DrawImageScaled(*image_, to);
}

void KeptImage::State::TakeShots(const WorldRenderer& world, const Camera& camera,
                                 const CameraProjection& projection,
                                 const WorldRenderer::Placement& placement) {
    shots_.clear();
    const auto& items = world.items();
    for (size_t i = 0; i < items.size(); ++i) {
        const WorldRenderer::Item& item = items[i];
        Matrix4x4 toKept = WorldRenderer::Place(item, projection, placement);
        float depth = 0.0f;
        if (!WorldRenderer::InDepthRange(item, toKept, projection, camera.cullingMask(), depth)) {
            continue;
        }
        const Texture2D* texture = item.material->mainTexture().get();
        shots_.push_back({item.renderer, item.mesh->revision(), item.material, item.material->revision(),
                          texture, texture ? texture->revision() : 0, item.sortingOrder, static_cast<int>(i),
                          depth, toKept, PixelBox(WorldRenderer::TargetBox(item, toKept))});
    }
}

void KeptImage::State::FindChanges() {
    for (size_t i = 0; i < shots_.size(); ++i) {
        const Shot& now = shots_[i];
        const Shot& before = drawn_[i];
        if (now.renderer != before.renderer) {
            // Something was added or removed: the order of everything after it moved.
            dirty_.assign(1, area_);
            return;
        }
        if (!now.SameAs(before)) {
            AddDirty(before.box);
            AddDirty(now.box);
        }
    }
    // Overlapping regions become one, and many become one.
    MergeTouching(dirty_);
    int64_t total = 0;
    for (const SDL_Rect& r : dirty_) {
        total += Area(r);
    }
    if (dirty_.size() > kMaxRegions || total * 2 > Area(area_)) {
        dirty_.assign(1, area_);
    }
}

void KeptImage::State::AddDirty(const SDL_Rect& rect) {
    SDL_Rect clipped = Intersection(rect, area_);
    if (!Empty(clipped)) {
        dirty_.push_back(clipped);
    }
}

bool KeptImage::State::Follow(const SDL_Rect& view, SdlRenderBackend& backend) {
    SDL_Rect next{view.x - margin, view.y - margin, area_.w, area_.h};
    SDL_Rect shared = Intersection(area_, next);
    if (Empty(shared) || !backend.BindImage(spare_, next.w, next.h)) {
        return false;
    }
    backend.CopyImage(*image_, {shared.x - area_.x, shared.y - area_.y, shared.w, shared.h},
                      {shared.x - next.x, shared.y - next.y, shared.w, shared.h});
    image_.swap(spare_);
    area_ = next;
    // Changed regions stay in kept space; what they held outside the new area is gone.
    std::vector<SDL_Rect> changed;
    changed.swap(dirty_);
    for (const SDL_Rect& r : changed) {
        AddDirty(r);
    }
    // The strips that come into view.
    int sharedRight = shared.x + shared.w;
    int sharedBottom = shared.y + shared.h;
    AddDirty({next.x, next.y, next.w, shared.y - next.y});
    AddDirty({next.x, sharedBottom, next.w, next.y + next.h - sharedBottom});
    AddDirty({next.x, shared.y, shared.x - next.x, shared.h});
    AddDirty({sharedRight, shared.y, next.x + next.w - sharedRight, shared.h});
    return true;
}

void KeptImage::State::Redraw(const SDL_Rect& region, WorldRenderer& world,
                              const CameraProjection& projection, SdlRenderBackend& backend,
                              RenderStats& stats) {
    std::vector<WorldRenderer::Visible> visible;
    for (const Shot& shot : shots_) {
        if (!Empty(Intersection(shot.box, region))) {
            visible.push_back({shot.sortingOrder, shot.depth, shot.item, shot.toKept});
        }
    }
    // SDL's software renderer rounds points left of or above the target towards zero, so
    // a piece across the image's edge would be drawn differently from one origin to the
    // next: the image is drawn through a viewport that starts far up and to the left, where
    // every point is positive.
    const int shift = backend.software() ? kSoftwareViewportShift : 0;
    const SDL_Rect viewport{-shift, -shift, area_.w + shift, area_.h + shift};
    const SDL_Rect clip{region.x - area_.x + shift, region.y - area_.y + shift, region.w, region.h};
    backend.SetViewport(&viewport);
    backend.SetClipRect(&clip);
    backend.FillRect(clip, background_);
    const WorldRenderer::PixelOffset toImage{shift - area_.x, shift - area_.y};
    world.DrawVisible(visible, false, projection.nearClip(), backend, stats, &toImage, &clip);
    backend.SetClipRect(nullptr);
    backend.SetViewport(nullptr);
    redrawnPixels += Area(region);
}
