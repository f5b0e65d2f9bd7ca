// The numbers of colour-by-number: every unpainted colour piece of the open picture shows
// the number of its palette colour, drawn over the picture after the world (a render
// overlay below the interface canvases), so progress images, album and share captures,
// which draw through their own cameras, never show them. Placed once per opening on each
// piece's pole of inaccessibility and kept in a grid, so that each frame visits only the
// labels on screen large enough to read, and draws those of unpainted pieces, sized to fit
// their piece. The selected colour's numbers are darker and larger than the rest.
#pragma once

#include "coloring/NumberStamps.h"
#include "coloring/PieceLabelGrid.h"
#include "coloring/PieceLabelPlacement.h"
#include "data/VelSingleMono.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"

#include <memory>
#include <unordered_map>
#include <vector>

class Camera;
class ColoringPiece;
class RenderContext;

class PieceNumbers : public VelSingleMono<PieceNumbers> {
  public:
    // After the world, before every interface canvas (their orders start at 0).
    static constexpr int kOverlayOrder = -100;
    // Numbers smaller than this on screen are not drawn: pixels, or millimetres when larger.
    static constexpr float kMinReadablePixels = 11.0f;
    static constexpr float kMinReadableMillimetres = 1.5f;
    // And none is drawn larger than this share of the screen's width (the selected
    // colour's numbers kSelectedScale times that).
    static constexpr float kMaxHeightOfWidth = 0.045f;
    static constexpr float kSelectedScale = 1.15f;
    // The pixel size the numbers are rendered at once, then scaled.
    static constexpr int kGlyphPixels = 64;

    struct Placed {
        Ref<ColoringPiece> piece;
        int number = 0;
        PieceLabelPlacement::Label label;  // in the piece's own space
        PieceLabelPlacement::Label inRoot; // the same in the picture root's space
    };
    struct Visible {
        Vector2 screen; // centre, pixels from the bottom-left
        float height = 0.0f;
        int number = 0;
        bool selected = false;
    };

    // Numbers on (the default) or off.
    bool shown = true;

    PieceNumbers();
    ~PieceNumbers() override;

    void Awake() override;
    void OnDestroy() override;

    // Places the numbers of a newly opened picture: `palette` gives the numbers (from 1).
    void Place(const std::vector<Ref<ColoringPiece>>& pieces, const std::vector<Color>& palette);
    const std::vector<Placed>& placed() const { return placed_; }
    // The placement of one piece; null when it has no number.
    const Placed* PlacedOf(const ColoringPiece& piece) const;
    // What a frame under `camera` (orthographic, as the picture's camera is) draws now, in
    // the order of placed().
    std::vector<Visible> VisibleLabels(const Camera& camera) const;

  private:
    void Draw(RenderContext& context);
    float MinReadablePixels() const;

    std::vector<Placed> placed_;
    std::unordered_map<const ColoringPiece*, size_t> placedIndex_;
    PieceLabelGrid grid_;
    NumberStamps stamps_;
    int overlayId_ = 0;
};
