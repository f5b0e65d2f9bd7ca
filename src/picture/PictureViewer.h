// Shows one picture file on the picture root, for people and tools looking at pictures:
// imported as the colouring screen would, optionally painted in its target colours with
// the camera framing the picture's rectangle exactly (the look of a finished picture).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "picture/SvgImport.h"
#include "platform/render/Camera.h"

#include <string>

class PictureViewer : public Component {
public:
    std::string path;
    bool painted = false;
    Ref<SvgImport> svgImport;
    Ref<Camera> camera;

    // The open picture's rectangle in world units (centred on the picture root).
    float pictureWidth = 0.0f;
    float pictureHeight = 0.0f;

    void Start() override;

private:
    void PaintTargets();
    void FrameCamera();
};
