// Turns a picture's SVG text into scene objects on the six layers of the picture root:
// one flat-coloured mesh per filled shape, colourable pieces on the colour, swatch and
// background layers, and the picture's palette (the distinct target colours in order).
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Rect.h"
#include "platform/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

class ColoringPiece;
class Material;
struct Geometry;
struct SvgSceneInfo;

class SvgImport : public Component {
  public:
    std::string svg;
    std::shared_ptr<Material> svgDefaultMat;
    std::shared_ptr<Material> svgWhiteColorMat;
    std::shared_ptr<Material> svgLineMat;
    std::shared_ptr<Material> svgShadowMat;
    std::shared_ptr<Material> svgLightingMat;
    std::shared_ptr<Material> svgBgMat;
    std::vector<Ref<ColoringPiece>> coloringPieceArr;
    // The rectangle (in scene units, y down) the last built layer was centred on; with a
    // background group every layer has the same one: the picture's rectangle.
    Rect layerRect;

    // Imports a picture into the containers of SvgPivot::Instance(). Returns the palette;
    // fills `pieces` in import order (colour layer, swatches, background). A document that
    // cannot be imported logs an error and leaves the layers as far as the import got.
    std::vector<Color> StartSvg(const std::string& svgText, std::vector<Ref<ColoringPiece>>& pieces);
    void CloseSvg();
    // Builds one layer from the group with id `key` of the parsed document; false when the
    // import must stop.
    bool CreateSvg(const std::string& key, GameObject* parent, const SvgSceneInfo& document);

    static constexpr int kPieceLayer = 9;
    static constexpr float kPixelsPerUnit = 100.0f;

  private:
    bool CreateObjectsFromGeometry(const std::vector<Geometry>& geoms, GameObject* parent);
    std::shared_ptr<Material> LayerMaterial(GameObject* parent) const;
    bool IsColourable(GameObject* parent) const;
};
