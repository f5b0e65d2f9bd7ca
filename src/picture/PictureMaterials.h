// The materials of a picture: one per layer, the bling glitter and the highlight that says
// "fill me". Textures are made here from a fixed seed, so every run looks the same.
#pragma once

#include "platform/core/Vector2.h"

#include <memory>

class Material;
class Texture2D;

struct PictureMaterials {
    std::shared_ptr<Material> defaultMat;    // swatches
    std::shared_ptr<Material> whiteColorMat; // colour layer
    std::shared_ptr<Material> lineMat;
    std::shared_ptr<Material> shadowMat;   // multiply layer
    std::shared_ptr<Material> lightingMat; // screen layer
    std::shared_ptr<Material> bgMat;
    std::shared_ptr<Material> blingMat;
    std::shared_ptr<Material> highLightMat;

    static PictureMaterials Create();
    // A tile of soft sparkles over mid grey: multiplied with the fill colour it keeps the
    // hue and adds glints.
    static std::shared_ptr<Texture2D> MakeGlitterTexture(int size);
    // Gentle diagonal stripes, light over white, for unpainted pieces of the chosen colour.
    static std::shared_ptr<Texture2D> MakeHighlightTexture(int size);
    // The highlight's texture scale that puts its stripes `spacing` screen pixels apart on a
    // picture drawn `pixelsPerUnit` screen pixels to one of its own units.
    static Vector2 HighlightTextureScale(float pixelsPerUnit, float spacing);
};
