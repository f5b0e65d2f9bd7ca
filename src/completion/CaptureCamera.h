// The progress image of the open picture: a camera of its own under the picture root
// draws the picture into a small render texture. The image is written as <record>_save.png
// in the data folder (it is the record's thumbnail everywhere), goes to the completion
// screen, and the time of the capture is stored as <record>_DateTime.
//
// The camera draws only when a capture reads it, not in every frame: with the software
// renderer a draw of the render texture costs as much as a good part of the frame (22 ms
// for a shipped picture, 164 ms at 5 000 shapes), which every frame with a tap would pay.
// Its kept image is instead prepared a band at a time in frames with nothing to draw, so
// a capture finds the picture drawn and redraws only what changed since.
#pragma once

#include "data/LocalClock.h"
#include "data/VelSingleMono.h"
#include "platform/core/Ref.h"

#include <memory>
#include <string>

class Camera;
class RenderTexture;
class Texture2D;

class CaptureCamera : public VelSingleMono<CaptureCamera> {
  public:
    // Half the view height per unit of the picture root's scale: the 5-unit picture
    // square with a small margin.
    static constexpr float kViewPerRootScale = 2.56f;

    Ref<Camera> svgCamera;
    std::shared_ptr<RenderTexture> targetRenderTextureSmall;
    std::shared_ptr<Texture2D> txtureSmall;

    // Takes the camera of its own object, points it at the render texture and switches it
    // off until a capture.
    void Awake() override;
    void Update() override;

    void saveProgImage(const std::string& levelName);
    // The render texture's pixels as an RGBA texture; null when they cannot be read.
    static std::shared_ptr<Texture2D> saveToTexture(RenderTexture& rt);
    void ClearTexture();

    // The local date and time in the culture's general form: "6/15/2024 3:04:05 PM" for
    // English, "2024/6/15 15:04:05" for Chinese.
    static std::string GeneralDateTime(LocalClock::TimePoint time, bool chinese);

  private:
    // Half the view height follows the picture root's scale.
    void FrameThePicture();
    // The camera switched on for one draw of the render texture, which is then read back.
    std::shared_ptr<Texture2D> DrawAndRead();
};
