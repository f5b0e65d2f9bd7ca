/*
 * Runs one recording at a time and lets stopped ones finish in the background. A start builds the
 * clock, the recorder and the camera input in that order; a stop drops the input and moves the
 * recorder into FinishRoutine, which polls once a frame and then reports or deletes the file.
 * Because mP4Recorder is empty after that move, a new recording can start while an earlier one is
 * still being written.
 */
#include "completion/VideoCaptureManagerNatCoder.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/video/CameraInput.h"
#include "platform/video/MP4Recorder.h"
#include "platform/video/RealtimeClock.h"

#include <chrono>
#include <exception>
#include <filesystem>

namespace {

bool Ready(const std::shared_future<std::string>& future) {
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

// Constructor and destructor are defined here because the unique_ptr members need the complete
// recorder, clock and input types, which the header only declares.
VideoCaptureManagerNatCoder::VideoCaptureManagerNatCoder() = default;
VideoCaptureManagerNatCoder::~VideoCaptureManagerNatCoder() = default;

void VideoCaptureManagerNatCoder::Start() {
    if (!mainCamera) {
        mainCamera = Camera::main();
    }
    recordingSource = GetComponent<AudioSource>();
    if (recordingSource) {
        recordingSource->Stop();
    }
}

void VideoCaptureManagerNatCoder::StartRecordVideo() {
    Debug::Log("StartRecordVideo is start");
    recordComplate = false;
    if (mP4Recorder) {
        // A new start replaces the recording without reporting it.
        cameraInput.reset();
        // The input was built on this recorder, so it is gone before the recorder is told to
        // finish.
        StartCoroutine(FinishRoutine(std::move(mP4Recorder), false));
    }
    captureCamera = mainCamera;
    recordingClock = std::make_unique<RealtimeClock>();
    Debug::Log("StartRecordVideo is start  111");
    mP4Recorder =
        std::make_unique<MP4Recorder>(kWidth, kHeight, kFrameRate, 0, 0, kBitrate, kKeyframeInterval);
    Debug::Log("StartRecordVideo is start  222");
    cameraInput = std::make_unique<CameraInput>(*mP4Recorder, *recordingClock, captureCamera.get());
    Debug::Log("StartRecordVideo is start  333");
    if (recordingSource) {
        recordingSource->Play();
    }
    Debug::Log("StartRecordVideo is start  over");
}

void VideoCaptureManagerNatCoder::StopRecordVideo() {
    if (!mP4Recorder) {
        Debug::LogWarning("StopRecordVideo: no recording is running");
        return;
    }
    cameraInput.reset();
    if (recordingSource) {
        recordingSource->Stop();
    }
    StartCoroutine(FinishRoutine(std::move(mP4Recorder), true));
}

// The recorder is taken by value so that the coroutine keeps it alive across every wait.
Routine VideoCaptureManagerNatCoder::FinishRoutine(std::shared_ptr<MP4Recorder> recorder, bool report) {
    std::shared_future<std::string> finished = recorder->FinishWriting();
    // Only reported recordings count towards isFinishing; a replaced one is invisible to callers.
    finishing_ += report ? 1 : 0;
    while (!Ready(finished)) {
        co_await NextFrame{};
    }
    // Lowered before get(), which may throw, so a failed recording does not leave isFinishing
    // stuck at true.
    finishing_ -= report ? 1 : 0;
    std::string path;
    try {
        path = finished.get();
    } catch (const std::exception& error) {
        Debug::LogError(std::string("StopRecordVideo: the video could not be finished: ") + error.what());
        co_return;
    }
    if (report) {
        OnFinishCallback(path);
    } else {
        // The error_code form does not throw if the file cannot be removed.
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
}

void VideoCaptureManagerNatCoder::OnFinishCallback(const std::string& path) {
    // Set before the handler runs, so listeners can read the path; recordComplate turns true only
    // after they return.
    outputPath = path;
    videoCaptureCompleteHandler.Invoke();
    recordComplate = true;
}
