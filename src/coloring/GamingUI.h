// The controller of the colouring screen. The pieces read its shared colours and
// materials: the unpainted colours and the bling and highlight materials.
#pragma once

#include "data/VelSingleMono.h"
#include "picture/PieceColor.h"

#include <memory>

class Material;

class GamingUI : public VelSingleMono<GamingUI> {
public:
    // Unpainted colour of colour-layer and swatch pieces.
    static constexpr PieceColor kDefaultColor{Color{228.0f / 255, 225.0f / 255, 230.0f / 255, 1.0f}, false};
    // Unpainted colour of background pieces.
    static constexpr PieceColor kDefaultColorBg{Color{254.0f / 255, 254.0f / 255, 254.0f / 255, 1.0f}, false};

    PieceColor defaultColor = kDefaultColor;
    PieceColor defaultColorBg = kDefaultColorBg;
    std::shared_ptr<Material> blingMat;
    std::shared_ptr<Material> highLightMat;
};
