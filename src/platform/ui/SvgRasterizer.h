// Draws an SVG document into a texture with our own SVG parser and tessellator and SDL's
// software renderer: supersampled and averaged down (in premultiplied alpha, so edges
// against transparency keep their colour). Used for the UI art, which ships as SVG.
// Leaves out what the parser leaves out (text, images, gradients beyond their first stop).
#pragma once

#include "platform/core/Vector2.h"

#include <memory>
#include <optional>
#include <string_view>

class Texture2D;

class SvgRasterizer {
  public:
    // The document's size in its own pixels: width and height, else the viewBox. nullopt
    // (with an error line) for text that is no SVG document or has no usable size.
    static std::optional<Vector2> DocumentSize(std::string_view svgText);
    // The document stretched over width x height pixels, drawn at `supersample` times that
    // size (less when that would pass the texture limit). Null with an error line when the
    // document does not parse or the size is not positive.
    static std::shared_ptr<Texture2D> Rasterize(std::string_view svgText, int width, int height,
                                                int supersample = 4);

    static constexpr int kMaxSurfaceSide = 4096;
};
