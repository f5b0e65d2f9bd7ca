// Builds the colouring screen the way a scene file would: the scene's event system and back
// key, the picture area (camera, picture root, importer, picture camera, gestures) and the
// interface canvas over it: a top bar with the back and finish buttons, the area over the
// picture that passes gestures, the bling switch, the palette panel with its tag bar and
// pages of colour buttons (two rows a page) and room for the banner below. The scene around it gives the
// menu (UIMain) its screens. Layout in the 1080 x 1920 reference units of the canvas.
#pragma once

#include "platform/core/Vector2.h"

#include <functional>
#include <string>

class Camera;
class Canvas;
class CanvasGroup;
class GameObject;
class RectTransform;

class ColoringScreenBuilder {
  public:
    struct Settings {
        // A picture file to open on the first frame; empty builds the screen only.
        std::string picture;
        // The record to open it under; empty makes a new one.
        std::string record;
        // Called when the picture file cannot be read.
        std::function<void()> onCannotOpen;
    };

    // The screen's objects; returns the interface's group (the menu's `gamingUI`). Call
    // inside a scene builder (SceneManager::RegisterScene).
    static CanvasGroup* Build(const Settings& settings);

    // Layout, in reference units.
    static constexpr float kTopBarHeight = 170.0f;
    static constexpr float kPanelHeight = 540.0f;
    static constexpr float kPagesBottom = 40.0f;
    static constexpr float kPagesHeight = 330.0f;
    static constexpr float kTagBarBottom = 392.0f;
    static constexpr float kTagBarHeight = 112.0f;
    static constexpr float kTagWidth = 540.0f;
    static constexpr int kButtonsPerRow = 7;
    static constexpr int kRowsPerPage = 2;
    static constexpr float kSwatchSize = 116.0f;
    static constexpr float kButtonStep = 142.0f;
    static constexpr float kRowStep = 150.0f;
    static constexpr float kBlingBottom = kPanelHeight + 22.0f;
    static constexpr float kBlingHeight = 88.0f;
    // Half the camera's view height in world units on the 1080 x 1920 reference screen: the
    // 5-unit picture square spans the screen's width with a margin. Every screen sees at
    // least that width, and enough height for the picture between the bars.
    static constexpr float kCameraOrthographicSize = 4.9f;
    static constexpr float kReferenceAspect = 1080.0f / 1920.0f;
    // The picture square and the margin it keeps from the bars, in world units.
    static constexpr float kFramedExtent = 5.3f;
    static constexpr float kCameraLocalZ = -80.0f;
    // Tablets lay the interface out on the reference height (1) instead of its width.
    static constexpr float kTabletMatchHeight = 1.0f;

    // How the camera frames the picture on a screen: its half view height and the camera
    // rig's height, which puts the picture's centre (`pictureY` while colouring) in the
    // middle of the area between the top bar and the bling switch above the palette.
    struct Framing {
        float orthographicSize = kCameraOrthographicSize;
        float rigY = 0.0f;
    };
    // `canvasScale` is the interface canvas's scale factor, `safeTop` the notch in pixels.
    static Framing FrameFor(Vector2 screen, float canvasScale, float safeTop, float pictureY);

  private:
    static Camera* BuildPictureArea();
    static CanvasGroup* BuildInterface();
};
