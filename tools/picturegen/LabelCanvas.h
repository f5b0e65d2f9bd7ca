// The painting surface of a design: a raster of paint ids at kScale pixels per SVG pixel.
// Designs paint shapes in painter's order (later paint covers earlier paint); the pieces
// of the picture are then cut from what is visible, so they never overlap. Shading and
// highlight shapes are painted into separate masks, optionally only over chosen paints.
#pragma once

#include "Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace picturegen {

enum class Layer { Color, Swatches, Bg };

struct Paint {
    std::string color; // "#rrggbb"
    Layer layer = Layer::Color;
};

// A semi-transparent overlay of the "multiply" (shadow) or "screen" (light) group.
struct OverlayMask {
    std::string color;
    double opacity = 0.2;
    bool light = false;
    std::vector<std::uint8_t> pixels;
};

class LabelCanvas {
  public:
    static constexpr int kSize = 500;
    static constexpr int kScale = 4;
    static constexpr int kPixels = kSize * kScale;

    // The canvas starts covered by `background` (a paint of the "bg" group).
    explicit LabelCanvas(const Paint& background);

    int AddPaint(const Paint& paint);
    // Paints `shape` with paint id `paint`. With a non-empty `onlyOver`, only pixels that
    // currently show one of those paint ids are painted.
    void Fill(const Shape& shape, int paint, const std::vector<int>& onlyOver = {});
    // Convenience: a new paint and its first shape.
    int FillNew(const Shape& shape, const std::string& color, Layer layer = Layer::Color,
                const std::vector<int>& onlyOver = {});

    // Paints every pixel outside `shape` (a frame around a window, say) and clears the
    // overlays there.
    void FillOutside(const Shape& shape, int paint);
    // Voronoi cells: every allowed pixel takes the paint of its nearest seed.
    void FillCells(const std::vector<Vec2>& seeds, const std::vector<int>& paintOfSeed,
                   const std::vector<int>& onlyOver = {});

    int AddOverlay(const std::string& color, double opacity, bool light);
    // Adds `shape` to an overlay mask; with a non-empty `onlyOver` only over those paints.
    void Overlay(int overlay, const Shape& shape, const std::vector<int>& onlyOver = {});
    // Adds the pixels that show `paint` to an overlay, shifted by `offset` SVG pixels and
    // kept inside that paint: the part of the paint whose neighbour in the direction
    // -offset is not the paint (an inner rim on one side).
    void OverlayRim(int overlay, const std::vector<int>& paints, Vec2 offset);

    int PaintAt(int x, int y) const { return labels[static_cast<std::size_t>(y) * kPixels + x]; }
    const std::vector<int>& Labels() const { return labels; }
    const std::vector<Paint>& Paints() const { return paints; }
    std::vector<OverlayMask>& Overlays() { return overlays; }

  private:
    template <typename PixelFunction> void Scan(const Shape& shape, PixelFunction&& visit) const;

    std::vector<int> labels;
    std::vector<Paint> paints;
    std::vector<OverlayMask> overlays;
};

} // namespace picturegen
