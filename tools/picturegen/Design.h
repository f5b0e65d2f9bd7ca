// A design is a function that paints one picture on a canvas from a seeded random source.
// The list of all designs, with the name and kind of each picture, is the catalogue the
// generator writes.
#pragma once

#include "LabelCanvas.h"
#include "PictureWriter.h"
#include "Random.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace picturegen {

using DesignFunction = std::function<PictureStyle(LabelCanvas&, Random&)>;

struct Design {
    std::string name; // template name: letters, digits and "_"
    std::string kind;
    std::uint64_t seed = 0;
    DesignFunction paint;
};

// Each kind's designs; defined in the <Kind>Designs.cpp files.
std::vector<Design> MandalaDesigns();
std::vector<Design> GlassDesigns();
std::vector<Design> MosaicDesigns();
std::vector<Design> LandscapeDesigns();
std::vector<Design> NatureDesigns();
std::vector<Design> ObjectDesigns();

std::vector<Design> AllDesigns();

// Soft shading and highlights along the inner rims of the given paints (all colour and
// swatch paints when empty).
void AddRimLight(LabelCanvas& canvas, std::vector<int> paints, double shadowWidth, double lightWidth);

} // namespace picturegen
