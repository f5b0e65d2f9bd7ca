/*
 * Drives the video recorder through its own start and stop calls first, then through the
 * completion screen's video button, and probes the finished file each time. Frames advance only
 * when a test calls Step, while the file is written in real time, so the tests that finish a
 * recording stop it and then poll with StepUntil. The completion handler is static and shared
 * between tests, so the fixture clears it on both sides of each test and counts its calls in one
 * field. The output path is read only once a recording has completed, since it is empty before
 * that.
 */
#include "completion/RevealVideo.h"
#include "completion/VideoCaptureManagerNatCoder.h"
#include "picture/ColoringPiece.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/files/Paths.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/BackKeyAction.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/video/CameraInput.h"
#include "unit/completion/CompletionFixture.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

// The video recorder and the completion screen's video control in the completion scene,
// drawn headless. The recorder's worker takes real time: waits step frames until it is
// done, for at most half a minute.
class VideoTest : public CompletionFixture {
  protected:
    void SetUp() override {
        CompletionFixture::SetUp();
        StartRendering();
        // The handler list is static, so a subscription left from elsewhere would still be called
        // here. Clearing it first leaves the counter below as the only listener added by the
        // fixture.
        VideoCaptureManagerNatCoder::videoCaptureCompleteHandler.Clear();
        VideoCaptureManagerNatCoder::videoCaptureCompleteHandler.Add(
            Delegate<>(nullptr, [this] { ++finished; }));
    }
    void TearDown() override {
        // The subscribed lambda captures this fixture, so it has to go before the fixture is
        // destroyed, or a later completion would write through a dangling pointer.
        VideoCaptureManagerNatCoder::videoCaptureCompleteHandler.Clear();
        CompletionFixture::TearDown();
    }

    // Steps frames until `done`; false when it does not come within 30 s of real time.
    bool StepUntil(const std::function<bool()>& done) {
        // The limit is measured on the steady clock because stepped frames say nothing about how
        // long the worker has really had.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // The condition is tested before the first step, so a condition that already holds costs
        // no frame and wins over an expired deadline.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            Step();
            // Without this pause the loop could run through many frames while the worker had
            // hardly any real time.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Looks only at the top level of the data folder, in whatever order the file system gives, so
    // comparing the result with a list is dependable only for at most one video.
    std::vector<std::filesystem::path> Videos() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path() / "data")) {
            if (entry.path().extension() == ".mp4") {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    // Completion calls seen in the current test; it starts at 0 each time because googletest
    // builds a new fixture object for every test.
    int finished = 0;
};

TEST_F(VideoTest, AStopWithNothingRecordingIsLoggedAndChangesNothing) {
    BuildScene();
    auto* recorder = VideoCaptureManagerNatCoder::Instance();
    ASSERT_TRUE(recorder && recorder->mainCamera);
    ScopedLogCapture log;
    recorder->StopRecordVideo();
    // A few frames give a wrongly queued completion the chance to arrive before the checks.
    Step(3);
    EXPECT_TRUE(log.Contains(LogType::Warning, "no recording is running"));
    EXPECT_FALSE(recorder->recordComplate);
    EXPECT_EQ(finished, 0);
}

TEST_F(VideoTest, TheRecordingFinishesWhileTheGameRunsAndHasNoAudioTrack) {
    BuildScene("animal_cat", "animal_cat-202406151504050000");
    auto* recorder = VideoCaptureManagerNatCoder::Instance();
    recorder->StartRecordVideo();
    EXPECT_EQ(recorder->captureCamera.get(), Camera::main());
    EXPECT_TRUE(recorder->recordingSource->isPlaying()) << "its sound plays while recording";
    Step(59); // slots 0 to 29
    recorder->StopRecordVideo();
    // The sound stops with the call itself, whereas the completion flag and the path follow later,
    // once the file is done.
    EXPECT_FALSE(recorder->recordingSource->isPlaying());
    EXPECT_FALSE(recorder->recordComplate) << "the stop does not wait for the file";
    EXPECT_TRUE(recorder->outputPath.empty());
    ASSERT_TRUE(StepUntil([&] { return recorder->recordComplate; }));
    EXPECT_EQ(finished, 1);
    ASSERT_TRUE(std::filesystem::exists(recorder->outputPath));
    VideoProbe probe = ProbeVideo(recorder->outputPath);
    EXPECT_EQ(probe.codec, "h264");
    EXPECT_EQ(probe.width, 480);
    EXPECT_EQ(probe.height, 854);
    // Steps run at 60 per second and the video at 30, so every second step fills a slot: 59 steps
    // give 29.5, rounded up to 30 frames.
    EXPECT_EQ(probe.frames, 30);
    EXPECT_EQ(probe.audioStreams, 0);
}

TEST_F(VideoTest, ANewStartReplacesTheRecordingWithoutReportingIt) {
    BuildScene("animal_cat", "animal_cat-202406151504050000");
    auto* recorder = VideoCaptureManagerNatCoder::Instance();
    recorder->StartRecordVideo();
    Step(10);
    // Starts again with no stop in between, so the first recording is still running when it is
    // replaced.
    recorder->StartRecordVideo();
    Step(29);
    recorder->StopRecordVideo();
    // Completion alone is not enough to wait for: the replaced recording's file may still be in
    // the folder, so the wait also covers its removal.
    ASSERT_TRUE(StepUntil([&] { return recorder->recordComplate && Videos().size() == 1; }));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Videos(), std::vector<std::filesystem::path>{recorder->outputPath});
    // Only the 29 steps after the second start count, which gives 15 frames; with the first 10
    // steps included, 39 would give 20.
    EXPECT_EQ(ProbeVideo(recorder->outputPath).frames, 15);
}

// The video button reveals the picture from white in the pieces' order over 4.5 s, holds it
// to 5 s while recording, then saves the video to the album and shares it; every piece and
// the camera end as they were.
TEST_F(VideoTest, TheVideoButtonRecordsTheRevealAndHandsTheVideoToTheAlbumAndTheShareSheet) {
    BuildScene("animal_cat", "animal_cat-202406151504050000");
    panel->InitBaseInfo("animal_cat-202406151504050000", SvgOf("animal_cat"), 0, "free", panelType::share);
    Step(2);
    ASSERT_TRUE(panel->videoBtn->gameObject()->activeInHierarchy()) << "offered on the completion screen";
    auto* video = panel->GetComponent<RevealVideo>();
    ASSERT_TRUE(video);
    // The finished colours, camera position and size are copied before the button is pressed, as
    // the reveal changes what the live objects hold.
    std::vector<PieceColor> painted;
    for (const Ref<ColoringPiece>& piece : coloring->coloringPieceArr) {
        painted.push_back(piece->CurColor());
    }
    // The back key closes the completion screen, as the main scene has it, but not mid-video.
    int closed = 0;
    panel->gameObject()->AddComponent<BackKeyAction>()->onBack.Add(Delegate<>(nullptr, [&] { ++closed; }));
    Camera* camera = Camera::main();
    Vector3 cameraAt = camera->transform()->position();
    float cameraSize = camera->orthographicSize();

    panel->videoBtn->onClick.Invoke();
    Step();
    EXPECT_TRUE(video->revealing());
    EXPECT_TRUE(video->overlay->blocksRaycasts()) << "nothing else can be touched meanwhile";
    // Dispatch reports the key as handled although the close action does not run, so the press is
    // swallowed and not passed on.
    EXPECT_TRUE(BackKey::Dispatch());
    EXPECT_EQ(closed, 0) << "the back key waits for the video";
    // Counts by current colour, so a piece whose own paint is white counts as unrevealed
    // throughout; the bounds below leave room for that.
    auto whiteCount = [&] {
        size_t white = 0;
        for (const Ref<ColoringPiece>& piece : coloring->coloringPieceArr) {
            white += piece->CurColor().color == Color::white() ? 1 : 0;
        }
        return white;
    };
    size_t pieces = coloring->coloringPieceArr.size();
    EXPECT_GT(whiteCount(), pieces * 9 / 10) << "the reveal starts from white";
    Step(135); // 2.25 s: half of the fill
    // The tolerance is 5% of the pieces plus one: with 200 pieces, 100 should be coloured, give or
    // take 11.
    ASSERT_NEAR(static_cast<double>(pieces - whiteCount()), pieces / 2.0, pieces * 0.05 + 1);
    EXPECT_EQ(coloring->coloringPieceArr.front()->CurColor(), painted.front()) << "in index order";
    EXPECT_EQ(coloring->coloringPieceArr.back()->CurColor().color, Color::white());

    ASSERT_TRUE(StepUntil([&] { return !video->revealing(); }));
    for (size_t i = 0; i < pieces; ++i) {
        // Compares the whole piece colour and not just its colour field, so any other state kept
        // there must be restored too.
        EXPECT_EQ(coloring->coloringPieceArr[i]->CurColor(), painted[i]) << i;
    }
    EXPECT_EQ(camera->transform()->position(), cameraAt);
    EXPECT_EQ(camera->orthographicSize(), cameraSize);
    EXPECT_FALSE(video->overlay->blocksRaycasts());
    // The same key press now reaches the close action, which shows that the block ended with the
    // video.
    BackKey::Dispatch();
    EXPECT_EQ(closed, 1);

    std::string path = VideoCaptureManagerNatCoder::Instance()->outputPath;
    VideoProbe probe = ProbeVideo(path);
    EXPECT_EQ(probe.codec, "h264");
    EXPECT_EQ(probe.width, 480);
    EXPECT_EQ(probe.height, 854);
    EXPECT_EQ(probe.frameRate, "30/1");
    EXPECT_EQ(probe.audioStreams, 0);
    EXPECT_NEAR(probe.duration, RevealVideo::kRevealSeconds, 1.0 / 30.0);
    // The comparison is exact: one save followed by one share, both with the same path, and no
    // other call recorded.
    std::vector<RecordingSdk::Call> wanted = {
        {"SaveMedia", panel->gameObject()->name(), "GetGameFuncName", path, "1"},
        {"ShareNative", panel->gameObject()->name(), "GetGameFuncShareName", path, "Vessa"},
    };
    EXPECT_EQ(sdk.calls, wanted);
}
