/*
 * Hooks into the engine's render phase and passes pictures of a camera to an MP4Recorder. The
 * recorder is asked before anything is drawn, so an unwanted frame costs no render or read-back.
 */
#include "platform/video/CameraInput.h"

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "platform/video/MP4Recorder.h"
#include "platform/video/RealtimeClock.h"

// Recorder and clock are kept as plain pointers and not owned; both must live until Dispose.
CameraInput::CameraInput(MP4Recorder& recorder, const RealtimeClock& clock, Camera* camera)
    : recorder_(&recorder), clock_(&clock), camera_(camera),
      target_(std::make_shared<RenderTexture>(recorder.frameWidth(), recorder.frameHeight())),
      frame_(std::make_shared<Texture2D>(recorder.frameWidth(), recorder.frameHeight())) {
    hook_ = Engine::Instance().AddFrameHook(FramePhase::Render, [this] { CommitFrame(); });
}

CameraInput::~CameraInput() {
    Dispose();
}

void CameraInput::Dispose() {
    // A hook_ of 0 means none is registered, so the destructor can follow an explicit Dispose.
    if (hook_ != 0) {
        Engine::Instance().RemoveFrameHook(hook_);
        hook_ = 0;
    }
    recorder_ = nullptr;
}

void CameraInput::CommitFrame() {
    Camera* camera = camera_.get();
    if (!recorder_ || !camera) {
        return;
    }
    // Read once, so the check and the commit refer to the same frame slot.
    int64_t timestamp = clock_->timestamp();
    if (!recorder_->WantsFrame(timestamp)) {
        return;
    }
    std::shared_ptr<RenderTexture> ownTarget = camera->targetTexture();
    RenderTexture* wasActive = RenderTexture::active();
    camera->setTargetTexture(target_);
    camera->Render();
    RenderTexture::setActive(target_.get());
    bool read = frame_->ReadPixels(
        Rect{0.0f, 0.0f, static_cast<float>(target_->width()), static_cast<float>(target_->height())}, 0, 0);
    RenderTexture::setActive(wasActive);
    camera->setTargetTexture(ownTarget);
    // After a failed read nothing is committed, so the recorder's slot stays open for a later
    // frame.
    if (read) {
        frame_->Apply();
        recorder_->CommitFrame(frame_->pixelsTopDown(), timestamp);
    }
}
