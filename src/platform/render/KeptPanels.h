// Keeps the drawn pixels of the overlays' opaque panels (the palette panel, the top bar, a
// full-screen menu background) from one frame to the next. Every draw that sets each pixel
// of a rectangle whatever lay under it (an opaque rectangle or slice of art) adds that
// rectangle to the kept region; the draws after it that touch the region draw into the
// kept image, and only those reaching outside it also draw into the target. When the draws
// into the image are the same as the last frame's (textures by revision, vertices,
// rectangles, colours and clips), the image is copied unblended into the region instead of
// drawing them again; when a few changed, only the rectangles around them are drawn again
// into the image (the region's own opaque draws come back from an image of their own). Draws that a later
// part of the region covers are skipped. Everything else draws in order, so the pixels are those of drawing
// the whole list.
#pragma once

#include "platform/render/DrawList.h"

#include <memory>
#include <vector>

class BackendTexture;
class SdlRenderBackend;

class KeptPanels {
  public:
    KeptPanels();
    ~KeptPanels();
    KeptPanels(const KeptPanels&) = delete;
    KeptPanels& operator=(const KeptPanels&) = delete;

    struct Counts {
        // Whether the kept image was copied as it was, or drawn again first.
        int kept = 0;
        int redrawn = 0;
    };

    // Draws the frame's list into the bound target, which has the list's size; the list
    // is kept for comparing with the next frame's (and `frame` gets an old list to reuse).
    Counts Draw(DrawList& frame, SdlRenderBackend& backend);
    // Forgets the kept image (the renderer or the screen size changed).
    void Drop();

  private:
    enum class Role { Direct, Skipped, Kept };
    struct Plan {
        std::vector<SDL_Rect> region;
        // The draw at which each rectangle of the region joined it.
        std::vector<size_t> joinedAt;
        std::vector<Role> roles;
        // Whether a draw added a rectangle to the region.
        std::vector<bool> anchor;
        std::vector<size_t> kept;
    };
    Plan MakePlan(const DrawList& list) const;
    // The kept draws (by position in plan.kept) that differ from the last frame's; false
    // when the frames cannot be compared draw by draw (another region or number of draws).
    bool Changes(const Plan& plan, const DrawList& list, std::vector<size_t>& changed) const;
    // Where the image must be drawn again for the changed draws.
    std::vector<SDL_Rect> DirtyRects(const Plan& plan, const DrawList& list,
                                     const std::vector<size_t>& changed) const;
    void RedrawDirty(const Plan& plan, const DrawList& list, const std::vector<SDL_Rect>& dirty,
                     SdlRenderBackend& backend);
    void DrawImage(const Plan& plan, const DrawList& list, SdlRenderBackend& backend);
    // A kept draw that reaches outside the region, drawn directly.
    void DrawOutside(size_t i, const Plan& plan, const DrawList& list, SdlRenderBackend& backend) const;

    DrawList previous_;
    std::vector<SDL_Rect> previousRegion_;
    std::vector<size_t> previousKept_;
    std::unique_ptr<BackendTexture> image_;
    // The region's opaque draws alone.
    std::unique_ptr<BackendTexture> anchors_;
};
