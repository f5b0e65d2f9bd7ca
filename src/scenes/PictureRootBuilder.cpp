/*
 * Sets up the objects a picture needs before any file is loaded: camera, picture root, importer
 * and colouring controller. Build creates one set of materials and shares it out, the layer ones
 * to SvgImport, the bling and highlight ones to GamingUI. It also registers SceneLinks as the host
 * that pieces ask for colours and materials. The caller receives camera, root, importer and
 * materials in Built; the controller is not among them and is reached through
 * GamingUI::Instance().
 */
#include "scenes/PictureRootBuilder.h"

#include "coloring/GamingUI.h"
#include "picture/ColoringPiece.h"
#include "picture/SvgImport.h"
#include "picture/SvgPivot.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "scenes/SceneLinks.h"

namespace {
constexpr int kPieceLayerMask = 1 << SvgImport::kPieceLayer;

// Only z is shifted, so layers stay aligned in x and y. Depth alone orders them: with the camera
// at -10, Bg at 0.1 is 10.1 away and Line at -0.4 is 9.6, hence in front.
GameObject* Container(const char* name, Transform* parent, float depth) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->setLocalPosition({0.0f, 0.0f, depth});
    return go;
}
} // namespace

PictureRootBuilder::Built PictureRootBuilder::Build() {
    Built b;
    b.materials = PictureMaterials::Create();

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->setTag(Camera::kMainCameraTag);
    cameraObject->transform()->setPosition({0.0f, 0.0f, kCameraDepth});
    b.camera = cameraObject->AddComponent<Camera>();
    b.camera->setOrthographic(true);
    b.camera->setOrthographicSize(3.0f);
    b.camera->setBackgroundColor(Color::white());
    // The mask holds one bit per layer; the added 1 is bit 0, so objects on layer 0 are drawn
    // along with the pieces.
    b.camera->setCullingMask(kPieceLayerMask | 1);

    b.pivot = GameObject::Create("SvgPivot");
    // The picture stays drawn between frames: a pan scrolls it, a fill redraws its piece.
    b.camera->KeepImage(b.pivot->transform());
    // The pieces' colliders stay put relative to the picture: a pan or zoom moves none.
    b.pivot->transform()->setMovesAsOne(true);
    auto* pivot = b.pivot->AddComponent<SvgPivot>();
    Transform* root = b.pivot->transform();
    pivot->bg = Container("Bg", root, kBgDepth);
    pivot->whiteColor = Container("Color", root, kColorDepth);
    pivot->swatches = Container("Swatches", root, kSwatchesDepth);
    pivot->shadow = Container("Multiply", root, kShadowDepth);
    pivot->lighting = Container("Screen", root, kLightingDepth);
    pivot->line = Container("Line", root, kLineDepth);

    GameObject* importer = GameObject::Create("SvgImport");
    b.svgImport = importer->AddComponent<SvgImport>();
    b.svgImport->svgDefaultMat = b.materials.defaultMat;
    b.svgImport->svgWhiteColorMat = b.materials.whiteColorMat;
    b.svgImport->svgLineMat = b.materials.lineMat;
    b.svgImport->svgShadowMat = b.materials.shadowMat;
    b.svgImport->svgLightingMat = b.materials.lightingMat;
    b.svgImport->svgBgMat = b.materials.bgMat;

    // Registering the host before the controller exists works because SceneLinks looks up GamingUI
    // anew on each call.
    ColoringPiece::SetHost(&SceneLinks::Shared());
    GameObject* controller = GameObject::Create("GamingUI");
    auto* ui = controller->AddComponent<GamingUI>();
    ui->blingMat = b.materials.blingMat;
    ui->highLightMat = b.materials.highLightMat;
    return b;
}
