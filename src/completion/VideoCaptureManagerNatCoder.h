// Records what the main camera shows into an MP4 video (480 x 854, 30 frames a second,
// H.264 at 5 909 760 bits a second, a key frame every 3 seconds, no audio track) while it
// plays a sound of its own, and reports the finished file. Frames are stamped by a
// real-time clock and committed every frame on the main thread; the recorder's worker
// encodes them and, after a stop, encodes the tail and writes the trailer while the game
// goes on; the stop's continuation (OnFinishCallback) runs on the main thread once the file
// is complete. A stop with nothing recording is logged and does nothing.
#pragma once

#include "data/VelSingleMono.h"
#include "platform/core/Action.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <future>
#include <memory>
#include <string>

class AudioSource;
class Camera;
class CameraInput;
class MP4Recorder;
class RealtimeClock;

class VideoCaptureManagerNatCoder : public VelSingleMono<VideoCaptureManagerNatCoder> {
  public:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 854;
    static constexpr float kFrameRate = 30.0f;
    // 960 x 540 x 11.4.
    static constexpr int kBitrate = 5909760;
    static constexpr int kKeyframeInterval = 3;

    // The camera to record; the scene's main camera when the scene sets none.
    Ref<Camera> mainCamera;
    Ref<Camera> captureCamera;
    std::string outputPath;
    // Raised when a video has been finished.
    static inline Action<> videoCaptureCompleteHandler;
    bool recordComplate = false;
    std::unique_ptr<MP4Recorder> mP4Recorder;
    std::unique_ptr<RealtimeClock> recordingClock;
    std::unique_ptr<CameraInput> cameraInput;
    Ref<AudioSource> recordingSource;

    VideoCaptureManagerNatCoder();
    ~VideoCaptureManagerNatCoder() override;

    void Start() override;

    void StartRecordVideo();
    void StopRecordVideo();
    void OnFinishCallback(const std::string& path);

    bool isRecording() const { return cameraInput != nullptr; }
    // A stopped recording is still being written.
    bool isFinishing() const { return finishing_ > 0; }

  private:
    // Waits, a frame at a time, for the recorder to finish, then reports its file; with
    // `report` false (a recording replaced by a new one) the file is removed instead.
    Routine FinishRoutine(std::shared_ptr<MP4Recorder> recorder, bool report);

    int finishing_ = 0;
};
