// The colouring screen with the generated 5 000-shape picture open: a tap that recolours
// a piece (gesture end, hit test, fill), saving and restoring the progress of every piece,
// and one frame of the whole screen (picture and interface) at 1080 x 1920 headless, with
// that picture and with the largest shipped one; the same frame with the numbers on and off
// on the largest detailed picture and the 5 000-shape one, and placing those numbers.
// Run with --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "GeneratedPicture.h"
#include "coloring/ColoringStateDump.h"
#include "coloring/GamingUI.h"
#include "coloring/PieceNumbers.h"
#include "platform/core/Clock.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/files/Paths.h"
#include "platform/files/Resources.h"
#include "platform/gestures/GestureManager.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/PlayerPrefs.h"
#include "scenes/PictureSceneBuilder.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>

namespace {
VirtualClock benchClock;

void StepFrame() {
    benchClock.Advance(1.0 / 60.0);
    Engine::Instance().RunFrame();
}

// The screen with the picture open and settled, once per process.
GamingUI& OpenScreen() {
    static bool open = false;
    if (!open) {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
        SDL_Init(SDL_INIT_VIDEO);
        Debug::SetConsoleEnabled(false);
        Paths::SetAssetsPath(FENNICK_SOURCE_DIR "/assets");
        auto dir = std::filesystem::temp_directory_path() / "fennick-bench-coloring";
        std::filesystem::create_directories(dir);
        PlayerPrefs::Open((dir / "prefs.db").string());
        Engine::Instance().Reset(&benchClock);
        Engine::Instance().AddFrameHook(FramePhase::Input, [] { Input::Update(Time::realtimeSinceStartupAsDouble()); });
        RenderSystem::Instance().InitHeadless(1080, 1920);
        RenderSystem::Instance().AttachToEngine();
        SceneManager::RegisterScene("ColoringBench", [](Scene&) { PictureSceneBuilder::Build({}); });
        SceneManager::LoadScene("ColoringBench");
        StepFrame();
        GamingUI::Instance()->StartColor("bench-0", GeneratedPicture::Make(5000));
        for (int i = 0; i < 10; ++i) {
            StepFrame();
        }
        open = true;
    }
    return *GamingUI::Instance();
}

// Screen points (top-left origin) of the first pieces, from the state dump.
std::vector<Vector2> PieceCentres(size_t count) {
    std::vector<Vector2> points;
    const auto state = ColoringStateDump::Dump();
    for (const auto& piece : state["pieces"]) {
        Vector2 p{piece["screen"][0].get<float>(), piece["screen"][1].get<float>()};
        if (p.x > 0 && p.x < 1080 && p.y > 300 && p.y < 1300) {
            points.push_back(p);
        }
        if (points.size() == count) {
            break;
        }
    }
    return points;
}

void BM_TapRecolour(benchmark::State& state) {
    OpenScreen();
    auto points = PieceCentres(64);
    if (points.empty()) {
        state.SkipWithError("no piece on the screen");
        return;
    }
    size_t i = 0;
    double now = 1000.0;
    for (auto _ : state) {
        Vector2 p = points[i++ % points.size()];
        Vector2 engine{p.x, 1920.0f - p.y};
        now += 0.5;
        GestureManager::Instance().ProcessFrame({{0, engine, TouchPhase::Began, now}}, 0.0f, {}, now);
        GestureManager::Instance().ProcessFrame({{0, engine, TouchPhase::Ended, now + 0.05}}, 0.0f, {}, now + 0.05);
    }
}

void BM_SaveProg(benchmark::State& state) {
    GamingUI& ui = OpenScreen();
    for (auto _ : state) {
        ui.SaveProg();
    }
}

void BM_LoadProg(benchmark::State& state) {
    GamingUI& ui = OpenScreen();
    ui.SaveProg();
    for (auto _ : state) {
        ui.LoadProg();
    }
}

// Arg 0: the largest shipped picture; otherwise the generated picture of that many shapes.
void BM_FrameOfScreen(benchmark::State& state) {
    GamingUI& ui = OpenScreen();
    if (state.range(0) == 0) {
        ui.StartColor("bench-shipped", Resources::LoadText("svginfos/mandala_jewel").value_or(""));
    } else {
        ui.StartColor("bench-0", GeneratedPicture::Make(static_cast<int>(state.range(0))));
    }
    for (int i = 0; i < 10; ++i) {
        StepFrame();
    }
    state.counters["pieces"] = static_cast<double>(ui.coloringPieceArr.size());
    for (auto _ : state) {
        RenderSystem::Instance().RequestRedraw();
        benchmark::DoNotOptimize(RenderSystem::Instance().RenderFrame());
    }
}

// The largest detailed picture (arg 0) or the generated one of that many shapes, open.
GamingUI& OpenForNumbers(int64_t shapes) {
    GamingUI& ui = OpenScreen();
    if (shapes == 0) {
        ui.StartColor("bench-detailed", Resources::LoadText("svginfos/mosaic_tri_tiles").value_or(""));
    } else {
        ui.StartColor("bench-0", GeneratedPicture::Make(static_cast<int>(shapes)));
    }
    for (int i = 0; i < 10; ++i) {
        StepFrame();
    }
    return ui;
}

// Args: the picture (as OpenForNumbers) and whether the numbers are drawn.
void BM_FrameWithNumbers(benchmark::State& state) {
    GamingUI& ui = OpenForNumbers(state.range(0));
    PieceNumbers::Instance()->shown = state.range(1) != 0;
    state.counters["pieces"] = static_cast<double>(ui.coloringPieceArr.size());
    state.counters["numbers"] =
        static_cast<double>(PieceNumbers::Instance()->VisibleLabels(*Camera::main()).size());
    for (auto _ : state) {
        RenderSystem::Instance().RequestRedraw();
        benchmark::DoNotOptimize(RenderSystem::Instance().RenderFrame());
    }
    PieceNumbers::Instance()->shown = true;
}

// Choosing the labels a frame draws (unpainted, readable, on screen), done every drawn frame.
void BM_ChooseNumberLabels(benchmark::State& state) {
    OpenForNumbers(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(PieceNumbers::Instance()->VisibleLabels(*Camera::main()));
    }
}

// Placing the numbers of a picture, done once as it opens.
void BM_PlaceNumbers(benchmark::State& state) {
    GamingUI& ui = OpenForNumbers(state.range(0));
    for (auto _ : state) {
        PieceNumbers::Instance()->Place(ui.coloringPieceArr, ui.colorTagColors[0]);
    }
    state.counters["placed"] = static_cast<double>(PieceNumbers::Instance()->placed().size());
}
} // namespace

BENCHMARK(BM_TapRecolour)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveProg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadProg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameOfScreen)->Arg(0)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWithNumbers)->Args({0, 1})->Args({0, 0})->Args({5000, 1})->Args({5000, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChooseNumberLabels)->Arg(0)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlaceNumbers)->Arg(0)->Arg(5000)->Unit(benchmark::kMillisecond);
