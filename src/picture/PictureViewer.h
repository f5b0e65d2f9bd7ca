// Shows one picture file on the picture root the way a finished picture looks: imported as
// the colouring screen would, every piece painted in its target colour, and the camera
// framing the picture's rectangle exactly. Thumbnails and renderer comparisons use it.
#pragma once

#include "picture/SvgImport.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"

#include <string>

class PictureViewer : public Component {
  public:
    std::string path;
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
