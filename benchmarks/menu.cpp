// The menu with the shipped catalogue, headless at 1080 x 1920: launching onto the usable
// menu (scene build, catalogue read, the first thumbnails), and one frame while a finger
// drags the catalogue grid through the list.
// Run with --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "BenchSupport.h"
#include "menus/MenuStateDump.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/files/Paths.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/PlayerPrefs.h"
#include "scenes/GameScenes.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {
VirtualClock benchClock;
constexpr int kMaxLaunchFrames = 600;

void StepFrame() {
    benchClock.Advance(1.0 / 60.0);
    Engine::Instance().RunFrame();
}

void StartMenuBench() {
    StartHeadless();
    // The built assets: the shipped ones with the thumbnails drawn by the build.
    Paths::SetAssetsPath(FENNICK_BINARY_DIR "/assets");
}

bool MenuUsable() {
    const auto state = MenuStateDump::Dump();
    return state.value("screen", "") == "menu" && state.contains("catalogue") && !state["catalogue"].empty();
}

// A first launch: a fresh data folder, the main scene, frames until the menu lists the
// catalogue. Returns the frames it took.
int Launch(const std::filesystem::path& data) {
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    Paths::SetPersistentDataPath(data.string());
    PlayerPrefs::Open((data / "prefs.db").string());
    Engine::Instance().Reset(&benchClock);
    Engine::Instance().AddFrameHook(FramePhase::Input,
                                    [] { Input::Update(Time::realtimeSinceStartupAsDouble()); });
    RenderSystem::Instance().AttachToEngine();
    GameScenes::Register({"en", "", "", false, ""});
    SceneManager::LoadScene(GameScenes::kMainScene);
    int frames = 0;
    while (frames < kMaxLaunchFrames && !MenuUsable()) {
        StepFrame();
        ++frames;
    }
    return frames;
}

void BM_LaunchToMenu(benchmark::State& state) {
    StartMenuBench();
    auto data = std::filesystem::temp_directory_path() / "fennick-bench-menu";
    int frames = 0;
    for (auto _ : state) {
        frames = Launch(data);
    }
    state.counters["frames"] = frames;
    if (frames >= kMaxLaunchFrames) {
        state.SkipWithError("the menu never became usable");
    }
}

void BM_DragCatalogueFrame(benchmark::State& state) {
    StartMenuBench();
    Launch(std::filesystem::temp_directory_path() / "fennick-bench-menu-drag");
    float y = 1400.0f;
    float step = -24.0f;
    Input::QueueTouch({0, {540.0f, y}, TouchPhase::Began, benchClock.Now()});
    StepFrame();
    for (auto _ : state) {
        if (y < 500.0f || y > 1500.0f) {
            step = -step;
        }
        y += step;
        Input::QueueTouch({0, {540.0f, y}, TouchPhase::Moved, benchClock.Now()});
        StepFrame();
    }
    Input::QueueTouch({0, {540.0f, y}, TouchPhase::Ended, benchClock.Now()});
    StepFrame();
}
} // namespace

BENCHMARK(BM_LaunchToMenu)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DragCatalogueFrame)->Unit(benchmark::kMillisecond);
