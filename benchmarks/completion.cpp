// What the finish button costs on the completion side, headless at 1080 x 1920 on the
// colouring screen (shown as the menu shows it when a picture is entered) with the progress
// camera and the completion panel, for the shipped cat and the generated 500 and
// 5 000-shape pictures:
//   BM_ProgressCapture  the progress image at finish, after a piece was filled since the
//                       last one: the progress camera brings its kept image of the picture
//                       up to date in its 512 x 512 texture (twice that, averaged down), the
//                       pixels are read back and handed to the panel, the PNG is encoded and
//                       <record>_save.png written;
//   BM_FirstProgressCapture  the first capture after opening, as the player meets it: the
//                       picture opened and painted, then the frames of one second of play
//                       with nothing touched (in which the progress camera's kept image is
//                       drawn a band per frame), then the capture timed alone;
//   BM_ProgressCaptureFromNothing  the same capture with nothing kept: the whole picture
//                       drawn at once (what the first capture cost before the bands, and what
//                       it costs when the player finishes without a frame at rest);
//   BM_FrameAfterOpening  the longest of those frames of one second after opening that drew
//                       a band (manual time), with the frames the bands took ("band_frames")
//                       and the longest of the others ("other_ms");
//   BM_ShareCapture     save on the completion screen until the file is written: the main
//                       camera drawn into a 480 x 854 texture and read back over two frames
//                       (the frames' own drawing of the screen included), the PNG written;
//   BM_VideoFrame       what recording costs the frame loop per video frame: the main camera
//                       drawn into 480 x 854, read back and queued for the encoder, waiting
//                       for it when it is behind (so never less than encoding one frame);
//   BM_VideoEncode      the recorder's worker alone: one 480 x 854 frame to H.264, per frame;
//   BM_VideoStopFrame   the longest frame from the stop of a two-second recording until the
//                       file is finished (the frames' own drawing included).
// Run with --benchmark_repetitions=5 --benchmark_report_aggregates_only=true (medians).
#include "BenchSupport.h"
#include "GeneratedPicture.h"
#include "coloring/GamingUI.h"
#include "completion/CaptureCamera.h"
#include "completion/EndAndCountineCanvas.h"
#include "completion/VideoCaptureManagerNatCoder.h"
#include "menus/UIMain.h"
#include "picture/ColoringPiece.h"
#include "picture/Extension.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneVersion.h"
#include "platform/files/FileUtil.h"
#include "platform/files/Paths.h"
#include "platform/files/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/KeptImage.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/video/CameraInput.h"
#include "platform/video/MP4Recorder.h"
#include "platform/video/RealtimeClock.h"
#include "scenes/CompletionPanelBuilder.h"
#include "scenes/PictureSceneBuilder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

VirtualClock benchClock;
const std::string kRecord = "bench-202406151504050000";

std::string PictureText(int shapes) {
    if (shapes == 0) {
        return Resources::LoadText("svginfos/animal_cat").value_or("");
    }
    return GeneratedPicture::Make(shapes);
}

// The scene with the picture open and painted, drawn once; the data folder is fresh.
class FinishedPicture {
  public:
    explicit FinishedPicture(int shapes) {
        StartHeadless();
        folder_ =
            std::filesystem::temp_directory_path() / ("fennick-bench-completion-" + std::to_string(shapes));
        std::filesystem::create_directories(folder_);
        Paths::SetAssetsPath(std::string(FENNICK_SOURCE_DIR) + "/assets");
        Paths::SetPersistentDataPath((folder_ / "data").string());
        PlayerPrefs::Open((folder_ / "prefs.db").string());
        Engine::Instance().Reset(&benchClock);
        RenderSystem::Instance().InitHeadless(1080, 1920);
        RenderSystem::Instance().AttachToEngine();
        SceneManager::RegisterScene("Bench", [](Scene&) {
            PictureSceneBuilder::Build({});
            UIMain* menu = UIMain::Instance();
            CompletionPanelBuilder::BuildCaptureCamera(GameObject::Find("SvgPivot")->transform());
            CompletionPanelBuilder::Build({menu->gamingUI.get(), menu->menuUI.get()});
        });
        SceneManager::LoadScene("Bench");
        Step(2);
        // The colouring screen shown as the menu shows it when a picture is entered.
        UIMain* menu = UIMain::Instance();
        menu->ShowUI(menu->gamingUI.get());
        text_ = PictureText(shapes);
        OpenPainted();
        Step(2);
    }
    ~FinishedPicture() {
        Engine::Instance().Reset(&benchClock);
        RenderSystem::Instance().Shutdown();
        PlayerPrefs::Close();
        std::filesystem::remove_all(folder_);
    }
    FinishedPicture(const FinishedPicture&) = delete;
    FinishedPicture& operator=(const FinishedPicture&) = delete;

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            benchClock.Advance(1.0 / 60.0);
            Engine::Instance().RunFrame();
        }
    }

    // The picture opened anew under the record and every piece painted.
    void OpenPainted() {
        GamingUI::Instance()->StartColor(kRecord, text_);
        for (const Ref<ColoringPiece>& piece : GamingUI::Instance()->coloringPieceArr) {
            piece->SetColor(piece->defaultColor, true);
        }
    }

  private:
    std::filesystem::path folder_;
    std::string text_;
};

constexpr int kFramesOfOneSecond = 60;

void CountSavedBytes(benchmark::State& state) {
    state.counters["bytes"] = static_cast<double>(
        std::filesystem::file_size(Paths::persistentDataPath() + "/" + kRecord + "_save.png"));
}

void TimeProgressCaptures(benchmark::State& state, bool keep) {
    FinishedPicture scene(static_cast<int>(state.range(0)));
    CaptureCamera* capture = CaptureCamera::Instance();
    const auto& pieces = GamingUI::Instance()->coloringPieceArr;
    capture->saveProgImage(kRecord);
    size_t i = 0;
    for (auto _ : state) {
        ColoringPiece* piece = pieces[(i++ * 7919) % pieces.size()].get();
        piece->mesh->SetAllColors(i % 2 ? Color(0.9f, 0.3f, 0.2f) : piece->defaultColor.color);
        if (!keep) {
            capture->svgCamera->keptImage()->Invalidate();
        }
        capture->saveProgImage(kRecord);
    }
    CountSavedBytes(state);
}

void BM_ProgressCapture(benchmark::State& state) {
    TimeProgressCaptures(state, true);
}

void BM_ProgressCaptureFromNothing(benchmark::State& state) {
    TimeProgressCaptures(state, false);
}

void BM_FirstProgressCapture(benchmark::State& state) {
    FinishedPicture scene(static_cast<int>(state.range(0)));
    CaptureCamera* capture = CaptureCamera::Instance();
    int ready = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.OpenPainted();
        scene.Step(kFramesOfOneSecond);
        ready += capture->svgCamera->keptImage()->ready() ? 1 : 0;
        state.ResumeTiming();
        capture->saveProgImage(kRecord);
    }
    // The share of captures that found the kept image complete.
    state.counters["ready"] = static_cast<double>(ready) / static_cast<double>(state.iterations());
    CountSavedBytes(state);
}

void BM_FrameAfterOpening(benchmark::State& state) {
    FinishedPicture scene(static_cast<int>(state.range(0)));
    KeptImage* kept = CaptureCamera::Instance()->svgCamera->keptImage();
    int bandFrames = 0;
    double longestOther = 0.0;
    for (auto _ : state) {
        scene.OpenPainted();
        // The frame that shows the opened picture, then the frames at rest.
        scene.Step(1);
        double longestBand = 0.0;
        bandFrames = 0;
        for (int i = 1; i < kFramesOfOneSecond; ++i) {
            const uint64_t readyAt = kept->readyAt();
            auto begin = std::chrono::steady_clock::now();
            scene.Step(1);
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            if (!kept->ready() || kept->readyAt() != readyAt) {
                ++bandFrames;
                longestBand = std::max(longestBand, seconds);
            } else {
                longestOther = std::max(longestOther, seconds);
            }
        }
        state.SetIterationTime(longestBand);
    }
    state.counters["band_frames"] = bandFrames;
    // The longest frame without a band (the game's own work after opening), to compare.
    state.counters["other_ms"] = longestOther * 1000.0;
}

void BM_ShareCapture(benchmark::State& state) {
    FinishedPicture scene(static_cast<int>(state.range(0)));
    GamingUI::Instance()->OnFinishedButton();
    scene.Step(1);
    EndAndCountineCanvas* panel = EndAndCountineCanvas::Instance();
    for (auto _ : state) {
        panel->CaptureOriginScreenShot(panel->capturedName, false);
        scene.Step(2);
    }
}

constexpr int kVideoWidth = VideoCaptureManagerNatCoder::kWidth;
constexpr int kVideoHeight = VideoCaptureManagerNatCoder::kHeight;

std::unique_ptr<MP4Recorder> BenchRecorder() {
    return std::make_unique<MP4Recorder>(kVideoWidth, kVideoHeight, VideoCaptureManagerNatCoder::kFrameRate,
                                         0, 0, VideoCaptureManagerNatCoder::kBitrate,
                                         VideoCaptureManagerNatCoder::kKeyframeInterval);
}

void BM_VideoFrame(benchmark::State& state) {
    FinishedPicture scene(static_cast<int>(state.range(0)));
    std::unique_ptr<MP4Recorder> recorder = BenchRecorder();
    RealtimeClock clock;
    // Committed by hand, one new video frame each time, outside the frame loop.
    CameraInput input(*recorder, clock, Camera::main());
    const std::vector<Ref<ColoringPiece>>& pieces = GamingUI::Instance()->coloringPieceArr;
    size_t filled = 0;
    for (auto _ : state) {
        // One more piece filled each frame, as in a reveal.
        const Ref<ColoringPiece>& piece = pieces[filled++ % pieces.size()];
        Extension::ChangeVertexColor(*piece->mesh, filled % 2 ? Color::white() : piece->defaultColor.color);
        benchClock.Advance(1.0 / VideoCaptureManagerNatCoder::kFrameRate);
        input.CommitFrame();
    }
    input.Dispose();
    recorder->FinishWriting().wait();
}

void BM_VideoEncode(benchmark::State& state) {
    std::unique_ptr<MP4Recorder> recorder = BenchRecorder();
    std::vector<Color32> frame(static_cast<size_t>(kVideoWidth) * kVideoHeight);
    int64_t at = 0;
    const int64_t step = static_cast<int64_t>(1e9 / VideoCaptureManagerNatCoder::kFrameRate) + 1;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // A picture that changes every frame, as a reveal does.
        std::fill(frame.begin(), frame.end(), Color32{static_cast<uint8_t>(at / step), 120, 200, 255});
        recorder->CommitFrame(frame, at);
        at += step;
    }
    recorder->FinishWriting().wait();
    // The worker's throughput, the tail included.
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["encode_ms"] = seconds * 1000.0 / static_cast<double>(state.iterations());
}

void BM_VideoStopFrame(benchmark::State& state) {
    FinishedPicture scene(static_cast<int>(state.range(0)));
    VideoCaptureManagerNatCoder* video = VideoCaptureManagerNatCoder::Instance();
    double plain = 0.0;
    for (int i = 0; i < 60; ++i) {
        SceneVersion::Bump();
        auto begin = std::chrono::steady_clock::now();
        scene.Step(1);
        plain =
            std::max(plain, std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
    // The longest of 60 frames that draw the screen, without recording, to compare.
    state.counters["plain_frame_ms"] = plain * 1000.0;
    for (auto _ : state) {
        video->StartRecordVideo();
        scene.Step(120);
        double longest = 0.0;
        auto frame = [&] {
            auto begin = std::chrono::steady_clock::now();
            scene.Step(1);
            longest = std::max(
                longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        };
        auto begin = std::chrono::steady_clock::now();
        video->StopRecordVideo();
        longest = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        while (!video->recordComplate) {
            frame();
        }
        state.SetIterationTime(longest);
    }
}

} // namespace

BENCHMARK(BM_VideoFrame)->Arg(0)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VideoEncode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VideoStopFrame)->Arg(0)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgressCapture)->Arg(0)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstProgressCapture)->Arg(0)->Arg(5000)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgressCaptureFromNothing)->Arg(0)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameAfterOpening)
    ->Arg(0)
    ->Arg(5000)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShareCapture)->Arg(0)->Arg(500)->Unit(benchmark::kMillisecond);
