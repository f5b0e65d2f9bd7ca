// The completion screen's video control: makes a short video of the finished picture
// coming to life and hands it to the player. Its pieces turn white and fill back in their
// index order over 4.5 seconds, with the fill sound, then the finished picture holds to 5
// seconds, while the video recorder records the main camera, framed for the while on the
// whole picture as it opened (whatever the zoom and pan); meanwhile an overlay shows
// the frames being recorded and the progress, and takes every touch. The finished MP4 is
// saved to the album and offered to share through the native SDK (media type Video).
// Every piece gets its own colour back however the reveal ends, so nothing the player
// painted changes.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Vector3.h"

#include <string>
#include <vector>

class Camera;
class CanvasGroup;
class ColoringPiece;
class RawImage;
class RectTransform;

class RevealVideo : public Component {
  public:
    static constexpr float kFillSeconds = 4.5f;
    static constexpr float kRevealSeconds = 5.0f;
    // The fill sound at most this often, however many pieces fill in a frame.
    static constexpr float kSoundInterval = 0.12f;
    static constexpr int kVideoMediaType = 1;

    // The object whose name the SDK answers (the completion panel's, for its save notice).
    std::string answerObject;
    Ref<CanvasGroup> overlay;
    Ref<RawImage> preview;
    // Stretched from nothing to its full width as the reveal goes on.
    Ref<RectTransform> progressFill;

    // The video button.
    void OnClickVideo();
    bool revealing() const { return revealing_; }

    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

  private:
    struct Piece {
        Ref<ColoringPiece> piece;
        Color color;
    };

    Routine RevealRoutine();
    // Whitens every piece of the open picture, remembering its colour; false when there is
    // no picture.
    bool WhitenPieces();
    // Gives back the colours of pieces [shown_, count); true when one was filled.
    bool FillUpTo(size_t count);
    // Points the main camera at the whole picture, remembering where it looked.
    void FrameCamera();
    void RestoreCamera();
    void ShowProgress(float fraction);
    void ShowOverlay(bool shown);
    // Saves and offers to share the finished video.
    void HandOver(const std::string& path);
    void EndReveal();

    struct CameraView {
        Ref<Camera> camera;
        Vector3 position;
        float orthographicSize = 0.0f;
    };

    std::vector<Piece> pieces_;
    CameraView cameraView_;
    size_t shown_ = 0;
    bool revealing_ = false;
};
