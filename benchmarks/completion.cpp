// What the finish button costs on the completion side, headless at 1080 x 1920 on the
// colouring screen with the progress camera and the completion panel, for the shipped cat
// and the generated 500 and 5 000-shape pictures:
//   BM_ProgressCapture  the progress image at finish, after a piece was filled since the
//                       last one: the progress camera brings its kept image of the picture
//                       up to date in its 512 x 512 texture (twice that, averaged down), the
//                       pixels are read back and handed to the panel, the PNG is encoded and
//                       <record>_save.png written;
//   BM_FirstProgressCapture  the same with nothing kept: the whole picture drawn (the
//                       first capture after opening a picture);
//   BM_ShareCapture     save on the completion screen until the file is written: the main
//                       camera drawn into a 480 x 854 texture and read back over two frames
//                       (the frames' own drawing of the screen included), the PNG written.
// Run with --benchmark_repetitions=5 --benchmark_report_aggregates_only=true (medians).
#include "GeneratedPicture.h"
#include "coloring/GamingUI.h"
#include "completion/CaptureCamera.h"
#include "completion/EndAndCountineCanvas.h"
#include "menus/UIMain.h"
#include "picture/ColoringPiece.h"
#include "platform/core/Clock.h"
#include "platform/core/Debug.h"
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
#include "scenes/PictureSceneBuilder.h"
#include "scenes/CompletionPanelBuilder.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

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
        static bool started = false;
        if (!started) {
            SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
            SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
            SDL_Init(SDL_INIT_VIDEO);
            Debug::SetConsoleEnabled(false);
            started = true;
        }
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
        GamingUI::Instance()->StartColor(kRecord, PictureText(shapes));
        for (const Ref<ColoringPiece>& piece : GamingUI::Instance()->coloringPieceArr) {
            piece->SetColor(piece->defaultColor, true);
        }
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

  private:
    std::filesystem::path folder_;
};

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
    state.counters["bytes"] = static_cast<double>(
        std::filesystem::file_size(Paths::persistentDataPath() + "/" + kRecord + "_save.png"));
}

void BM_ProgressCapture(benchmark::State& state) {
    TimeProgressCaptures(state, true);
}

void BM_FirstProgressCapture(benchmark::State& state) {
    TimeProgressCaptures(state, false);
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

} // namespace

BENCHMARK(BM_ProgressCapture)->Arg(0)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstProgressCapture)->Arg(0)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShareCapture)->Arg(0)->Arg(500)->Unit(benchmark::kMillisecond);
