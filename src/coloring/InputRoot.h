// Turns touches into the four actions on the picture: a tap fills (GamingUI::clickCheck),
// one- or two-finger pans and pinches move and zoom the picture (CGameMain), and a swipe
// leaves the picture gliding for a second (the fling). Taps, pans and swipes must start
// over an area with the pass marker (UIpassGesture); a tap on the bling switch never
// reaches the picture. Also stores the tutorial marks for zooming and moving.
#pragma once

#include "data/VelSingleMono.h"
#include "platform/core/Vector3.h"
#include "platform/ui/RaycastResult.h"

#include <memory>
#include <vector>

class GestureRecognizer;
class LongPressGestureRecognizer;
class PanGestureRecognizer;
class ScaleGestureRecognizer;
class SwipeGestureRecognizer;
class TapGestureRecognizer;

class InputRoot : public VelSingleMono<InputRoot> {
  public:
    InputRoot();
    ~InputRoot() override;

    std::unique_ptr<TapGestureRecognizer> tapGesture;
    std::unique_ptr<PanGestureRecognizer> panGesture;
    std::unique_ptr<ScaleGestureRecognizer> scaleGesture;
    std::unique_ptr<SwipeGestureRecognizer> swipeGesture;
    std::unique_ptr<LongPressGestureRecognizer> longPressGesture;

    float swipebtime = 0.0f;
    Vector3 swipe_v0;
    Vector3 swipe_a;
    Vector3 beginS;
    float consttime = 1.0f;
    float swipespd = 0.2f;
    Vector3 focusV3;
    Vector3 scaleFocus;
    Vector3 moveTo;
    std::vector<RaycastResult> captureRaycastResults;

    bool swiped() const { return _swiped; }
    void setSwiped(bool value) { _swiped = value; }

    void Start() override;
    void LateUpdate() override;

    // The UI gate: whether the gesture's focus lies over the pass marker (and, for a tap,
    // not over the bling switch).
    bool CanPan(const GestureRecognizer& gesture, bool useTap);

    void TapGestureCallback(GestureRecognizer& gesture);
    void PanGestureCallback(GestureRecognizer& gesture);
    void ScaleGestureCallback(GestureRecognizer& gesture);
    void SwipeGestureCallback(GestureRecognizer& gesture);
    void LongPressGestureCallback(GestureRecognizer& gesture);
    // One step of the fling, every frame after the updates.
    void checkSwipe();

    // The zoom step that sets the zoom tutorial mark.
    static constexpr float kZoomMarkMultiplier = 1.12f;
    // The pan step (pixels on either axis) that sets the move tutorial mark.
    static constexpr float kMoveMarkPixels = 10.0f;

  private:
    void CreateGestures();
    // Resets the gesture when the gate refuses it; true when it may go on.
    bool PassGate(GestureRecognizer& gesture, bool useTap);

    bool _swiped = false;
};
