// What a camera drew, kept in a texture so that a frame costs what changed, not what
// exists. The image holds a rectangle of the camera's view around the screen, in "kept
// space": target pixels with the pan root's whole-pixel translation taken out, so a pan
// leaves every item under the root where it was. Each frame compares every item's state
// (renderer, mesh and material revisions, placement) with what was drawn: a region where
// something changed is cleared and redrawn (every item that touches it, in drawing order,
// clipped to it); a pan copies the kept pixels across and draws only the strips that come
// into view; a zoom shows the image scaled while the scale keeps changing and redraws the
// whole image in the first frame at rest. The image is then
// copied into the target unblended, which is what the camera's clear and draw would give.
#pragma once

#include <cstdint>
#include <memory>

class Camera;
class CameraProjection;
class SdlRenderBackend;
class WorldRenderer;
struct RenderStats;

class KeptImage {
  public:
    // margin: how far around the target the image reaches, so that small pans copy only.
    explicit KeptImage(int margin = kMargin);
    ~KeptImage();
    KeptImage(const KeptImage&) = delete;
    KeptImage& operator=(const KeptImage&) = delete;

    // Draws the camera's view into the bound target through the kept image. False when
    // the kept image cannot serve this camera (perspective, no clear to a colour, too
    // large a target): the caller then draws the camera directly.
    bool Draw(WorldRenderer& world, const Camera& camera, const CameraProjection& projection,
              SdlRenderBackend& backend, RenderStats& stats);
    // The next Draw redraws the whole image.
    void Invalidate();

    // Pixels redrawn by the last Draw (0 when the kept image served as it was).
    int64_t redrawnPixels() const;
    // The last Draw showed the image scaled during a zoom: the next frame should be drawn
    // even if nothing changes, to redraw it at rest.
    bool wantsAnotherFrame() const;

    static constexpr int kMargin = 64;

  private:
    class State;
    std::unique_ptr<State> state_;
};
