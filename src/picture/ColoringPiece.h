// A colourable piece of a picture. Its visible state lives in the mesh: the colour of
// every vertex, and the bling finish as a depth (world z 0) with the bling material.
// Remembers one step for undo.
#pragma once

#include "picture/PieceColor.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <memory>

class Material;
class Mesh;
class MeshRenderer;
class PieceHost;

class ColoringPiece : public Component {
  public:
    // Unpainted colour of colour-layer and swatch pieces, and of background pieces, when
    // the screen gives none.
    static constexpr PieceColor kUnpainted{Color{228.0f / 255, 225.0f / 255, 230.0f / 255, 1.0f}, false};
    static constexpr PieceColor kUnpaintedBg{Color{254.0f / 255, 254.0f / 255, 254.0f / 255, 1.0f}, false};

    // The screen every piece is coloured on; null leaves the pieces on their own defaults
    // (no bling or highlight material, no tutorial).
    static void SetHost(PieceHost* host) { host_ = host; }

    bool isBg = false;
    std::shared_ptr<Mesh> mesh;
    PieceColor lastColor;
    PieceColor defaultColor;
    // The colour the document gives the shape, background pieces included (whose target
    // colour stays all zero): what a painted preview shows.
    Color shapeColor;
    std::shared_ptr<Material> myMat;
    std::shared_ptr<Material> myBlingMat;

    void Awake() override;

    void SetAsBg();
    void SetHighLight(bool b);
    void SetColor(PieceColor color, bool isAuto);
    // Puts back a colour from saved progress: what a fill shows, without the fill's sound,
    // tutorial marks or undo step.
    void Restore(PieceColor color);
    void Undo(PieceColor curColor);
    PieceColor CurColor() const;

  private:
    // The object's renderer, found once at creation.
    MeshRenderer* Renderer() const { return renderer_.get(); }
    // The bling rule: world depth 0 with the bling material, else the layer's depth.
    void PlaceByBling(bool withBling);
    void ApplyMaterialByBling();
    void SetTutorialMarks();
    static PieceColor Unpainted();
    static PieceColor UnpaintedBg();

    Ref<MeshRenderer> renderer_;
    static inline PieceHost* host_ = nullptr;
};
