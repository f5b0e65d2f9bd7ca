// Builds the picture's part of a scene: the main camera, the picture root with its six
// layer containers at their depths, the importer with the layer materials, and the
// colouring controller's shared materials.
#pragma once

#include "picture/PictureMaterials.h"

class Camera;
class GameObject;
class SvgImport;

class PictureRootBuilder {
  public:
    struct Built {
        Camera* camera = nullptr;
        GameObject* pivot = nullptr;
        SvgImport* svgImport = nullptr;
        PictureMaterials materials;
    };

    static Built Build();

    // Depths of the layer containers (the camera looks down +z: larger is farther). A
    // piece with the bling finish sits at world depth 0: in front of the background,
    // behind the unpainted colour layer around it, under shading and lines.
    static constexpr float kBgDepth = 0.1f;
    static constexpr float kColorDepth = -0.1f;
    static constexpr float kSwatchesDepth = -0.15f;
    static constexpr float kShadowDepth = -0.2f;
    static constexpr float kLightingDepth = -0.3f;
    static constexpr float kLineDepth = -0.4f;
    static constexpr float kCameraDepth = -10.0f;
};
