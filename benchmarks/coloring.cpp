// The colouring screen with the generated 5 000-shape picture open: a tap that recolours
// a piece (gesture end, hit test, fill), the same tap with the frame that shows the fill,
// that frame alone, saving and restoring the progress of every piece, and frames of the
// whole screen (picture and interface) at 1080 x 1920 headless, with that picture and with
// the largest shipped one: a frame drawn again with nothing changed, and a frame of a pan;
// the same frame with the numbers on and off on the largest detailed picture and the
// 5 000-shape one, and placing those numbers.
// Run with --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "BenchSupport.h"
#include "GeneratedPicture.h"
#include "coloring/ColoringStateDump.h"
#include "coloring/GamingUI.h"
#include "coloring/PieceNumbers.h"
#include "menus/UIMain.h"
#include "picture/SvgPivot.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneVersion.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/files/Paths.h"
#include "platform/files/Resources.h"
#include "platform/gestures/GestureManager.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/PlayerPrefs.h"
#include "scenes/CompletionPanelBuilder.h"
#include "scenes/PictureSceneBuilder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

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
        StartHeadless();
        Paths::SetAssetsPath(FENNICK_SOURCE_DIR "/assets");
        auto dir = std::filesystem::temp_directory_path() / "fennick-bench-coloring";
        std::filesystem::create_directories(dir);
        PlayerPrefs::Open((dir / "prefs.db").string());
        Engine::Instance().Reset(&benchClock);
        Engine::Instance().AddFrameHook(FramePhase::Input,
                                        [] { Input::Update(Time::realtimeSinceStartupAsDouble()); });
        RenderSystem::Instance().AttachToEngine();
        // The scene goes before the renderer it draws with (a static that outlives this).
        std::atexit([] {
            Engine::Instance().Reset(&benchClock);
            RenderSystem::Instance().Shutdown();
            PlayerPrefs::Close();
        });
        // With the progress camera under the picture, as the main scene has it.
        SceneManager::RegisterScene("ColoringBench", [](Scene&) {
            PictureSceneBuilder::Build({});
            CompletionPanelBuilder::BuildCaptureCamera(SvgPivot::Instance()->transform());
        });
        SceneManager::LoadScene("ColoringBench");
        StepFrame();
        // The colouring screen shown as the menu shows it when a picture is entered (else
        // the menu's card covers the picture).
        UIMain* menu = UIMain::Instance();
        menu->ShowUI(menu->gamingUI.get());
        GamingUI::Instance()->StartColor("bench-0", GeneratedPicture::Make(5000));
        for (int i = 0; i < 10; ++i) {
            StepFrame();
        }
        // A colour picked, so that taps fill (with none they only revert).
        GamingUI& ui = *GamingUI::Instance();
        ui.OnToggleChange(Color(0.85f, 0.3f, 0.35f), PaletteSlot{0, 0}, true);
        StepFrame();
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

// The tap's own work: the hit test under the finger and the fill (or its revert).
void BM_TapRecolour(benchmark::State& state) {
    GamingUI& ui = OpenScreen();
    auto points = PieceCentres(64);
    if (points.empty()) {
        state.SkipWithError("no piece on the screen");
        return;
    }
    uint64_t before = SceneVersion::Current();
    size_t i = 0;
    for (auto _ : state) {
        Vector2 p = points[i++ % points.size()];
        ui.clickCheck({p.x, 1920.0f - p.y, 0.0f});
    }
    state.counters["filled"] = SceneVersion::Current() != before;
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
GamingUI& OpenPicture(benchmark::State& state) {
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
    return ui;
}

// How many of the measured frames copied the interface's kept panels instead of drawing them.
class KeptPanelsCount {
  public:
    void Frame() { kept_ += RenderSystem::Instance().lastStats().keptPanels; }
    void Report(benchmark::State& state) const {
        state.counters["kept/frame"] =
            static_cast<double>(kept_) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
    }

  private:
    int64_t kept_ = 0;
};

void BM_FrameOfScreen(benchmark::State& state) {
    OpenPicture(state);
    KeptPanelsCount kept;
    for (auto _ : state) {
        RenderSystem::Instance().RequestRedraw();
        benchmark::DoNotOptimize(RenderSystem::Instance().RenderFrame());
        kept.Frame();
    }
    kept.Report(state);
}

// The picture root dragged to and fro a few pixels a frame, as the camera's follow step
// moves it during a pan.
void BM_PanFrameOfScreen(benchmark::State& state) {
    OpenPicture(state);
    Transform* root = SvgPivot::Instance()->transform();
    Vector3 start = root->localPosition();
    float offset = 0.0f;
    float step = 0.0173f;
    KeptPanelsCount kept;
    for (auto _ : state) {
        if (std::abs(offset + step) > 1.0f) {
            step = -step;
        }
        offset += step;
        root->setLocalPosition(start + Vector3{offset, offset * 0.6f, 0.0f});
        benchmark::DoNotOptimize(RenderSystem::Instance().RenderFrame());
        kept.Frame();
    }
    kept.Report(state);
    root->setLocalPosition(start);
}

// A colour picked and the screen drawn; the centres of pieces to tap (none: the benchmark
// is skipped).
std::vector<Vector2> ReadyToFill(benchmark::State& state, GamingUI& ui) {
    ui.OnToggleChange(Color(0.85f, 0.3f, 0.35f), PaletteSlot{0, 0}, true);
    StepFrame();
    auto points = PieceCentres(64);
    if (points.empty()) {
        state.SkipWithError("no piece on the screen");
        return points;
    }
    RenderSystem::Instance().RenderFrame();
    return points;
}

// From the tap's end to the frame that shows it: the hit test, the fill and the frame.
// Arg as for BM_FrameOfScreen.
void BM_TapToFrame(benchmark::State& state) {
    GamingUI& ui = OpenPicture(state);
    auto points = ReadyToFill(state, ui);
    if (points.empty()) {
        return;
    }
    uint64_t drawnBefore = RenderSystem::Instance().framesDrawn();
    size_t i = 0;
    for (auto _ : state) {
        Vector2 p = points[i++ % points.size()];
        ui.clickCheck({p.x, 1920.0f - p.y, 0.0f});
        RenderSystem::Instance().RenderFrame();
    }
    state.counters["frames/tap"] = static_cast<double>(RenderSystem::Instance().framesDrawn() - drawnBefore) /
                                   static_cast<double>(std::max<int64_t>(1, state.iterations()));
}

// The frame that shows a fill, alone: the tap is made outside the timing. Arg as for
// BM_FrameOfScreen.
void BM_FrameAfterFill(benchmark::State& state) {
    GamingUI& ui = OpenPicture(state);
    auto points = ReadyToFill(state, ui);
    if (points.empty()) {
        return;
    }
    size_t i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Vector2 p = points[i++ % points.size()];
        ui.clickCheck({p.x, 1920.0f - p.y, 0.0f});
        state.ResumeTiming();
        benchmark::DoNotOptimize(RenderSystem::Instance().RenderFrame());
    }
}

// A whole frame of the engine (input, gestures, updates, routines, render) with nothing
// changing on the screen: what an idle colouring screen costs the phone.
void BM_IdleFrameOfScreen(benchmark::State& state) {
    OpenScreen();
    for (int i = 0; i < 120; ++i) {
        StepFrame();
    }
    uint64_t drawnBefore = RenderSystem::Instance().framesDrawn();
    for (auto _ : state) {
        StepFrame();
    }
    state.counters["drawn"] = static_cast<double>(RenderSystem::Instance().framesDrawn() - drawnBefore);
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
    KeptPanelsCount kept;
    for (auto _ : state) {
        RenderSystem::Instance().RequestRedraw();
        benchmark::DoNotOptimize(RenderSystem::Instance().RenderFrame());
        kept.Frame();
    }
    kept.Report(state);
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

BENCHMARK(BM_IdleFrameOfScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TapRecolour)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TapToFrame)->Arg(0)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveProg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadProg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameOfScreen)->Arg(0)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameAfterFill)->Arg(0)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanFrameOfScreen)->Arg(0)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWithNumbers)
    ->Args({0, 1})
    ->Args({0, 0})
    ->Args({5000, 1})
    ->Args({5000, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChooseNumberLabels)->Arg(0)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlaceNumbers)->Arg(0)->Arg(5000)->Unit(benchmark::kMillisecond);
