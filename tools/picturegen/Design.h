// A design is a function that paints one picture on a canvas from a seeded random source.
// The list of all designs, with the name and kind of each picture, is the catalogue the
// generator writes.
#pragma once

#include "LabelCanvas.h"
#include "Palettes.h"
#include "PictureWriter.h"
#include "Random.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace picturegen {

using DesignFunction = std::function<PictureStyle(LabelCanvas&, Random&)>;

// What a picture must stay within: its number of pieces and of palette colours.
struct PieceLimits {
    int minPieces = 40;
    int maxPieces = 800;
    int maxPalette = 30;
};

// Detailed pictures: many small pieces, and few enough colours (with the background's
// entry) for every colour to have a button on the first palette page of 14.
inline constexpr PieceLimits kDetailedLimits{800, 2500, 13};

struct Design {
    std::string name; // template name: letters, digits and "_"
    std::string kind;
    std::uint64_t seed = 0;
    DesignFunction paint;
    PieceLimits limits;
};

// Each kind's designs; defined in the <Kind>Designs.cpp files.
std::vector<Design> MandalaDesigns();
std::vector<Design> GlassDesigns();
std::vector<Design> MosaicDesigns();
std::vector<Design> LandscapeDesigns();
std::vector<Design> NatureDesigns();
std::vector<Design> ObjectDesigns();
// Pictures of 800 to 2 500 pieces: mandalas, mosaics, a city and a garden.
std::vector<Design> DetailedDesigns();

std::vector<Design> AllDesigns();

// Seeds on a jittered grid over a rectangle, about `spacing` apart.
std::vector<Vec2> ScatterSeeds(Random& random, double x0, double y0, double x1, double y1, double spacing);
// One paint per seed, its colour chosen by `colorOf` from the seed's position.
std::vector<int> CellPaints(LabelCanvas& canvas, const std::vector<Vec2>& seeds,
                            const std::function<std::string(Vec2)>& colorOf);
// Index of `t` in [0, 1] over a list of `count` colours, jittered by `jitter`.
std::size_t GradientIndex(double t, std::size_t count, Random& random, double jitter);

// Repaints everything outside `window` with a new background paint of `color`.
void FrameWith(LabelCanvas& canvas, const Shape& window, const std::string& color);
// Horizontal sky bands from `top` to `bottom`, one paint per band, gently waved.
void SkyBands(LabelCanvas& canvas, Random& random, const Colors& colors, double top, double bottom);
void PineTree(LabelCanvas& canvas, Vec2 base, double height, const std::string& leaves,
              const std::string& trunk);
void RoundTree(LabelCanvas& canvas, Vec2 base, double height, const std::string& leaves,
               const std::string& trunk);
void Cloud(LabelCanvas& canvas, Vec2 centre, double size, const std::string& color);

// Soft shading and highlights along the inner rims of the given paints (all colour and
// swatch paints when empty).
void AddRimLight(LabelCanvas& canvas, std::vector<int> paints, double shadowWidth, double lightWidth);

} // namespace picturegen
