// Builds the completion screen the way a scene file would: a canvas of its own over the
// menu and the colouring screen with the panel (`EndAndCountineCanvas`): the finished
// picture on a card with a turning star behind it, the "finished" ribbon in Chinese and
// English, back-to-editing and close at the top, the row of delete / restart / save / share
// buttons, the main button (next picture or continue) with its hint, and the drop-down
// notice banner. Also the progress camera (`CaptureCamera`) under the picture root.
// Layout in the 1080 x 1920 reference units; the top inset follows the screen's safe area.
#pragma once

class CanvasGroup;
class CaptureCamera;
class EndAndCountineCanvas;
class GameObject;
class Transform;

class CompletionPanelBuilder {
  public:
    struct Settings {
        // The screens the panel switches between (set from the menu's UIMain).
        CanvasGroup* gamingCanvas = nullptr;
        CanvasGroup* menuUICanvas = nullptr;
        // Above the menu and the colouring screen, below the popups the panel opens.
        int sortingOrder = kSortingOrder;
    };

    struct Built {
        EndAndCountineCanvas* panel = nullptr;
        // The tutorial's hints over the save button and the main button; inactive.
        GameObject* saveAnim = nullptr;
        GameObject* nextAnim = nullptr;
    };

    static constexpr int kSortingOrder = 8;
    // Size of the progress image, and how finely it is drawn.
    static constexpr int kProgressImageSize = 512;
    static constexpr int kProgressSupersampling = 2;

    // The panel, closed. Call inside a scene builder.
    static Built Build(const Settings& settings);
    // The progress camera, a child of the picture root (SvgPivot's object).
    static CaptureCamera* BuildCaptureCamera(Transform* pictureRoot);
};
