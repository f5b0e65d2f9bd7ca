// Feeds a recorder from a camera: after each frame is drawn it renders the camera into a
// texture of the recorder's size, reads it back and commits it, stamped by the clock, on
// the main thread. Frames that would not start a new frame slot of the recorder are not
// drawn at all. Dispose (or destruction) stops it; the camera keeps its own target.
#pragma once

#include "platform/core/Ref.h"

#include <memory>

class Camera;
class MP4Recorder;
class RealtimeClock;
class RenderTexture;
class Texture2D;

class CameraInput {
  public:
    CameraInput(MP4Recorder& recorder, const RealtimeClock& clock, Camera* camera);
    ~CameraInput();
    CameraInput(const CameraInput&) = delete;
    CameraInput& operator=(const CameraInput&) = delete;

    void Dispose();
    // The last frame committed (null before the first), for a preview on screen.
    const std::shared_ptr<Texture2D>& lastFrame() const { return frame_; }

    // Renders and commits one frame now, when the recorder wants one.
    void CommitFrame();

  private:
    MP4Recorder* recorder_;
    const RealtimeClock* clock_;
    Ref<Camera> camera_;
    std::shared_ptr<RenderTexture> target_;
    std::shared_ptr<Texture2D> frame_;
    int hook_ = 0;
};
