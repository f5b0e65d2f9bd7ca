/*
 * Imports a picture once, paints it and fits the camera to it. The steps must run in that order,
 * since painting reads the pieces and framing reads the rectangle that StartSvg leaves in
 * svgImport.
 */
#include "picture/PictureViewer.h"

#include "picture/ColoringPiece.h"
#include "picture/SvgImport.h"
#include "picture/SvgPivot.h"
#include "platform/core/Debug.h"
#include "platform/files/FileUtil.h"
#include "platform/render/Camera.h"

#include <algorithm>

void PictureViewer::Start() {
    auto text = FileUtil::ReadAllText(path);
    if (!text) {
        Debug::LogError("PictureViewer: cannot read " + path);
        return;
    }
    std::vector<Ref<ColoringPiece>> pieces;
    auto palette = svgImport->StartSvg(*text, pieces);
    Debug::Log("PictureViewer: " + path + ": " + std::to_string(pieces.size()) + " pieces, " +
               std::to_string(palette.size()) + " palette colours");
    PaintTargets();
    FrameCamera();
}

void PictureViewer::PaintTargets() {
    for (const auto& piece : svgImport->coloringPieceArr) {
        if (piece) {
            piece->SetColor(PieceColor{piece->isBg ? piece->shapeColor : piece->defaultColor.color, false},
                            true);
        }
    }
}

void PictureViewer::FrameCamera() {
    if (!camera) {
        return;
    }
    const Rect& rect = svgImport->layerRect;
    pictureWidth = rect.width;
    pictureHeight = rect.height;
    // The orthographic size is half the visible height, so the larger need wins: 19.2 x 10.8 at
    // aspect 1 gives max(5.4, 9.6) = 9.6, at aspect 2 max(5.4, 4.8) = 5.4.
    float halfHeight = std::max(pictureHeight * 0.5f, pictureWidth * 0.5f / camera->aspect());
    camera->setOrthographicSize(halfHeight);
    Vector3 root = SvgPivot::Instance()->transform()->position();
    // The camera keeps its own z; only x and y follow the root.
    camera->transform()->setPosition({root.x, root.y, camera->transform()->position().z});
}
