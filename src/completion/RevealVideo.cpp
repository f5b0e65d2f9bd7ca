/*
 * Turns the open picture white, then recolours it piece by piece while the recorder films the main
 * camera. A tap runs WhitenPieces and starts RevealRoutine, which paces FillUpTo by the recorder's
 * clock, waits for the file to be finished and passes its path to HandOver. The list of pieces,
 * the count already shown and the saved camera view are shared by these steps. EndReveal puts them
 * all back, whether the routine reaches its end or OnDisable cuts it short.
 */
#include "completion/RevealVideo.h"

#include "ads/AdsContract.h"
#include "coloring/GamingUI.h"
#include "completion/EndAndCountineCanvas.h"
#include "completion/VideoCaptureManagerNatCoder.h"
#include "picture/ColoringPiece.h"
#include "picture/Extension.h"
#include "picture/SvgPivot.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/MethodRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/video/CameraInput.h"
#include "platform/video/MP4Recorder.h"
#include "platform/video/RealtimeClock.h"
#include "settings/AudioController.h"

#include <algorithm>
#include <cmath>

void RevealVideo::OnClickVideo() {
    VideoCaptureManagerNatCoder* recorder = VideoCaptureManagerNatCoder::Instance();
    // This check comes before WhitenPieces, which resets the list and the count that a running
    // routine still works from.
    if (revealing_ || !recorder || recorder->isRecording()) {
        Debug::LogWarning("RevealVideo: a video is already being made");
        return;
    }
    if (!WhitenPieces()) {
        Debug::LogWarning("RevealVideo: no open picture to make a video of");
        return;
    }
    revealing_ = true;
    StartCoroutine(RevealRoutine());
}

bool RevealVideo::WhitenPieces() {
    GamingUI* coloring = GamingUI::Instance();
    pieces_.clear();
    shown_ = 0;
    if (!coloring) {
        return false;
    }
    // The video shows the picture as it is, without the selected colour's highlight.
    coloring->HighlightPiecesOf(std::nullopt);
    for (const Ref<ColoringPiece>& piece : coloring->coloringPieceArr) {
        if (piece && piece->mesh) {
            pieces_.push_back({piece, piece->CurColor().color});
            Extension::ChangeVertexColor(*piece->mesh, Color::white());
        }
    }
    return !pieces_.empty();
}

// The count in shown_ carries over between calls, so each piece is handled once: with 20 shown, a
// count of 23 fills indexes 20 to 22. A smaller count does nothing, and a piece that has since
// gone is passed over but still counted.
bool RevealVideo::FillUpTo(size_t count) {
    bool filled = false;
    for (; shown_ < std::min(count, pieces_.size()); ++shown_) {
        const Piece& p = pieces_[shown_];
        if (p.piece && p.piece->mesh) {
            Extension::ChangeVertexColor(*p.piece->mesh, p.color);
            filled = true;
        }
    }
    return filled;
}

Routine RevealVideo::RevealRoutine() {
    VideoCaptureManagerNatCoder* recorder = VideoCaptureManagerNatCoder::Instance();
    ShowOverlay(true);
    ShowProgress(0.0f);
    AudioController* audio = AudioController::Instance();
    if (recorder->recordingSource) {
        // The recorder's own sound follows the sound switch like every effect.
        recorder->recordingSource->setMute(audio && !audio->GetSoundState());
    }
    FrameCamera();
    recorder->StartRecordVideo();
    if (preview && recorder->cameraInput) {
        preview->setTexture(recorder->cameraInput->lastFrame());
    }
    // Time as the recorder's clock tells it, so the reveal ends exactly on the video's
    // last frame slot: 5 seconds of frames, the one at 5 seconds never drawn.
    const RealtimeClock clock = *recorder->recordingClock;
    const int64_t endSlot = std::llround(kRevealSeconds * VideoCaptureManagerNatCoder::kFrameRate);
    // Starting one interval below zero lets the very first fill make its sound.
    double lastSound = -kSoundInterval;
    for (;;) {
        co_await NextFrame{};
        int64_t now = clock.timestamp();
        if (MP4Recorder::FrameSlot(now, VideoCaptureManagerNatCoder::kFrameRate) >= endSlot) {
            break;
        }
        double elapsed = static_cast<double>(now) / 1e9;
        // Rounding up brings the first piece in as soon as time moves: of 90 pieces, 20 are due
        // after 1 second. Past 4.5 seconds the result exceeds the number of pieces, and FillUpTo
        // caps it.
        auto due =
            static_cast<size_t>(std::ceil(static_cast<double>(pieces_.size()) * elapsed / kFillSeconds));
        if (FillUpTo(due) && elapsed - lastSound >= kSoundInterval) {
            lastSound = elapsed;
            if ((audio = AudioController::Instance())) {
                audio->PlaySetColor();
            }
        }
        ShowProgress(static_cast<float>(elapsed / kRevealSeconds));
    }
    // A slow frame can jump past the end slot and leave the loop before its last fill, so the
    // remaining pieces are filled here.
    FillUpTo(pieces_.size());
    // The recorder is looked up again because frames have passed since the start, and the wait
    // below checks the reference on each pass for the same reason.
    Ref<VideoCaptureManagerNatCoder> video = VideoCaptureManagerNatCoder::Instance();
    if (video) {
        video->StopRecordVideo();
        while (video && video->isFinishing()) {
            co_await NextFrame{};
        }
    }
    // The overlay stays up until the file is finished, and the picture and camera are restored
    // even if the recording did not complete.
    EndReveal();
    if (video && video->recordComplate) {
        HandOver(video->outputPath);
    }
}

void RevealVideo::FrameCamera() {
    Camera* camera = Camera::main();
    SvgPivot* root = SvgPivot::Instance();
    if (!camera || !root) {
        return;
    }
    cameraView_ = {camera, camera->transform()->position(), camera->orthographicSize()};
    Vector3 centre = root->transform()->position();
    camera->transform()->setPosition({centre.x, centre.y, cameraView_.position.z});
    // Scaling the view by the picture's own scale cancels the zoom: at scale 2 a size of 5 becomes
    // 10, so the picture looks as large as at scale 1. The camera keeps its z.
    camera->setOrthographicSize(cameraView_.orthographicSize * root->transform()->localScale().x);
}

void RevealVideo::RestoreCamera() {
    if (Camera* camera = cameraView_.camera.get()) {
        camera->transform()->setPosition(cameraView_.position);
        camera->setOrthographicSize(cameraView_.orthographicSize);
    }
    // With the saved view emptied, another call finds no camera and changes nothing.
    cameraView_ = {};
}

void RevealVideo::ShowProgress(float fraction) {
    if (RectTransform* fill = progressFill.get()) {
        // Only the right anchor's x moves, so the bar reaches 0.9 when the fill ends at 4.5 of 5
        // seconds.
        fill->setAnchorMax({std::clamp(fraction, 0.0f, 1.0f), fill->anchorMax().y});
    }
}

void RevealVideo::HandOver(const std::string& path) {
    Debug::Log("RevealVideo: the video is ready: " + path);
    using namespace AdsContract;
    // Both SDK functions are looked up by name, and one that is not registered is skipped without
    // stopping the other.
    if (auto save = MethodRegistry::Find<SaveMediaFn>(kAdsManagerClass, kSaveMedia)) {
        save(answerObject, EndAndCountineCanvas::kSaveCallback, path, kVideoMediaType);
    }
    if (auto share = MethodRegistry::Find<ShareNativeFn>(kCommonUtilsClass, kShareNative)) {
        share(answerObject, EndAndCountineCanvas::kShareCallback, path, EndAndCountineCanvas::kShareTitle);
    }
}

void RevealVideo::EndReveal() {
    // The colours must go back before the list is cleared below, since FillUpTo reads them from
    // it.
    FillUpTo(pieces_.size());
    RestoreCamera();
    if (GamingUI* coloring = GamingUI::Instance()) {
        coloring->HighlightPiecesOf(coloring->SelectedColor());
    }
    pieces_.clear();
    shown_ = 0;
    revealing_ = false;
    ShowOverlay(false);
    if (preview) {
        preview->setTexture(nullptr);
    }
}

void RevealVideo::OnDisable() {
    if (!revealing_) {
        return;
    }
    // The routine stops with this component: stop the recording it started (when it has
    // not yet), and give every piece its colour back.
    VideoCaptureManagerNatCoder* recorder = VideoCaptureManagerNatCoder::Instance();
    if (recorder && recorder->isRecording()) {
        recorder->StopRecordVideo();
    }
    EndReveal();
}

void RevealVideo::OnApplicationPause(bool paused) {
    // Whatever happens while the game is away, the picture is whole again.
    if (paused && revealing_) {
        // This leaves shown_ at the end of the list, so when the routine goes on it fills nothing
        // more and plays no fill sound, but still runs to the end slot.
        FillUpTo(pieces_.size());
    }
}

void RevealVideo::ShowOverlay(bool shown) {
    if (CanvasGroup* group = overlay.get()) {
        group->setAlpha(shown ? 1.0f : 0.0f);
        // Raycasts are switched along with the alpha, because an invisible group that still
        // blocked them would go on swallowing touches.
        group->setBlocksRaycasts(shown);
        group->setInteractable(shown);
    }
}
