// What a camera drew, kept in a texture so that a frame costs what changed, not what
// exists. The image holds a rectangle of the camera's view around the screen, in "kept
// space": target pixels with the pan root's whole-pixel translation taken out, so a pan
// leaves every item under the root where it was. Each frame compares every item's state
// (renderer, mesh and material revisions, placement) with what was drawn: a region where
// something changed is cleared and redrawn (every item that touches it, in drawing order,
// clipped to it); a pan copies the kept pixels across and draws only the strips that come
// into view; a zoom shows the image scaled while the scale keeps changing and redraws the
// whole image in the first frame at rest (on the screen only: a texture target is read, so
// it always gets the picture as it is). The image is then copied into the target
// unblended, which is what the camera's clear and draw would give.
//
// A camera that is drawn only now and then (the progress capture) can have its image
// prepared ahead: Prepare draws what changed and then what was never drawn, a band at a
// time, without touching the target; the next Draw draws only what is still missing.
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
    // Brings the image towards what Draw would draw, without drawing into the bound target
    // (which only gives the size): first the regions that changed, then the parts never
    // drawn, stopping once about pixelBudget pixels were drawn (a row at least). False
    // when the kept image cannot serve this camera.
    bool Prepare(WorldRenderer& world, const Camera& camera, const CameraProjection& projection,
                 SdlRenderBackend& backend, RenderStats& stats, int64_t pixelBudget);
    // The next Draw redraws the whole image.
    void Invalidate();
    // Nothing is left to draw for the scene as the last Draw or Prepare saw it.
    bool ready() const;
    // The scene version at which the image was last found complete (0: never).
    uint64_t readyAt() const;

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
