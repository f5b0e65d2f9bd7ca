// What a piece asks of the screen it is coloured on, which is built above this folder:
// the colours of an unpainted piece and of an unpainted background, the bling and
// highlight materials, and the step tutorial's part in the first colour set. The picture
// root's builder gives the pieces the game's side (SceneLinks).
#pragma once

#include "picture/PieceColor.h"

#include <memory>

class Material;

class PieceHost {
  public:
    virtual ~PieceHost() = default;

    virtual PieceColor Unpainted() const = 0;
    virtual PieceColor UnpaintedBg() const = 0;
    virtual std::shared_ptr<Material> BlingMaterial() const = 0;
    virtual std::shared_ptr<Material> HighLightMaterial() const = 0;
    // Whether the player's group plays the step tutorial, and the news that the player
    // has set a colour for it.
    virtual bool HasStepTutorial() const = 0;
    virtual void OnSetColor() = 0;
};
