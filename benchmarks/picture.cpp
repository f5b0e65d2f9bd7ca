// What the player feels on the colouring screen, on the generated 50 / 500 / 5 000-shape
// pictures: opening a picture (all six layers: parse, tessellate, meshes, colliders) and,
// timed apart, closing it; at 1080 x 1920 headless a frame that draws the whole picture
// (the frame after a zoom), a frame of a pan and a frame after a fill (through the kept
// image); and one tap's hit test.
// When the resvg cache of tools/openmoji/fetch.sh is present, the same documents drawn by
// resvg at 1024 px are timed in the same run and the ratio is reported as a counter
// ("import/resvg": below 1 means opening costs less than resvg takes to draw it).
// Run with --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "BenchSupport.h"
#include "GeneratedPicture.h"
#include "picture/ColoringPiece.h"
#include "picture/SvgImport.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/KeptImage.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderSystem.h"
#include "scenes/PictureRootBuilder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {
VirtualClock benchClock;

const std::string& Picture(int shapes) {
    static std::map<int, std::string> cache;
    auto it = cache.find(shapes);
    if (it == cache.end()) {
        it = cache.emplace(shapes, GeneratedPicture::Make(shapes)).first;
    }
    return it->second;
}

// Milliseconds resvg needs to draw the document at 1024 px wide, or a negative value when
// node or the resvg cache is not there.
double ResvgMilliseconds(const std::string& svg) {
    const char* home = std::getenv("HOME");
    std::string cache = std::getenv("FENNICK_OPENMOJI_CACHE")
                            ? std::getenv("FENNICK_OPENMOJI_CACHE")
                            : std::string(home ? home : "") + "/.cache/fennick-openmoji";
    if (!std::filesystem::exists(cache + "/node_modules/@resvg/resvg-js")) {
        return -1.0;
    }
    std::string file = std::filesystem::temp_directory_path() / "fennick-bench-picture.svg";
    std::ofstream(file) << svg;
    std::string command =
        "node " FENNICK_SOURCE_DIR "/tools/openmoji/time.js '" + file + "' 1024 '" + cache + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return -1.0;
    }
    double ms = -1.0;
    if (std::fscanf(pipe, "%lf", &ms) != 1) {
        ms = -1.0;
    }
    pclose(pipe);
    return ms;
}

struct OpenPicture {
    PictureRootBuilder::Built built;
    std::vector<Ref<ColoringPiece>> pieces;
};

OpenPicture Open(int shapes) {
    Engine::Instance().Reset(&benchClock);
    RenderSystem::Instance().AttachToEngine();
    OpenPicture p;
    p.built = PictureRootBuilder::Build();
    p.built.svgImport->StartSvg(Picture(shapes), p.pieces);
    // The colouring screen frames the 19.2-unit-wide picture across the phone's width.
    p.built.camera->setOrthographicSize(19.2f / 2.0f * 1920.0f / 1080.0f);
    return p;
}

void BM_OpenPicture(benchmark::State& state) {
    StartHeadless();
    int shapes = static_cast<int>(state.range(0));
    Engine::Instance().Reset(&benchClock);
    PictureRootBuilder::Built built = PictureRootBuilder::Build();
    std::vector<Ref<ColoringPiece>> pieces;
    double total = 0.0;
    for (auto _ : state) {
        auto begin = std::chrono::steady_clock::now();
        built.svgImport->StartSvg(Picture(shapes), pieces);
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        benchmark::DoNotOptimize(pieces.data());
        state.PauseTiming();
        built.svgImport->CloseSvg();
        state.ResumeTiming();
    }
    state.counters["pieces"] = static_cast<double>(pieces.size());
    double resvg = ResvgMilliseconds(Picture(shapes));
    if (resvg > 0.0 && state.iterations() > 0) {
        state.counters["resvg_ms"] = resvg;
        state.counters["import/resvg"] = total / static_cast<double>(state.iterations()) / resvg;
    }
}

void BM_ClosePicture(benchmark::State& state) {
    StartHeadless();
    int shapes = static_cast<int>(state.range(0));
    Engine::Instance().Reset(&benchClock);
    PictureRootBuilder::Built built = PictureRootBuilder::Build();
    std::vector<Ref<ColoringPiece>> pieces;
    for (auto _ : state) {
        state.PauseTiming();
        built.svgImport->StartSvg(Picture(shapes), pieces);
        state.ResumeTiming();
        built.svgImport->CloseSvg();
    }
    state.counters["pieces"] = static_cast<double>(pieces.size());
}

void CountDrawn(benchmark::State& state, const OpenPicture& p) {
    state.counters["pieces"] = static_cast<double>(p.pieces.size());
    const RenderStats& stats = RenderSystem::Instance().lastStats();
    state.counters["triangles"] = stats.triangles;
    state.counters["drawCalls"] = stats.drawCalls;
}

// The whole picture drawn again, as after a zoom.
void BM_FrameOfPicture(benchmark::State& state) {
    StartHeadless();
    OpenPicture p = Open(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        p.built.camera->keptImage()->Invalidate();
        RenderSystem::Instance().RequestRedraw();
        bool drew = RenderSystem::Instance().RenderFrame();
        benchmark::DoNotOptimize(drew);
    }
    CountDrawn(state, p);
}

// A finger dragging the picture to and fro, a few pixels a frame.
void BM_PanFrameOfPicture(benchmark::State& state) {
    StartHeadless();
    OpenPicture p = Open(static_cast<int>(state.range(0)));
    RenderSystem::Instance().RenderFrame();
    Transform* root = p.built.pivot->transform();
    float x = 0.0f;
    float step = 0.0173f;
    for (auto _ : state) {
        if (std::abs(x + step) > 1.5f) {
            step = -step;
        }
        x += step;
        root->setLocalPosition({x, x * 0.6f, 0.0f});
        bool drew = RenderSystem::Instance().RenderFrame();
        benchmark::DoNotOptimize(drew);
    }
    CountDrawn(state, p);
}

// One piece filled, then the frame that shows it.
void BM_FillFrameOfPicture(benchmark::State& state) {
    StartHeadless();
    OpenPicture p = Open(static_cast<int>(state.range(0)));
    RenderSystem::Instance().RenderFrame();
    size_t i = 0;
    for (auto _ : state) {
        ColoringPiece* piece = p.pieces[(i * 7919) % p.pieces.size()].get();
        Color color = (i++ % 2) ? Color(0.9f, 0.3f, 0.2f) : Color(0.2f, 0.4f, 0.8f);
        piece->mesh->SetAllColors(color);
        bool drew = RenderSystem::Instance().RenderFrame();
        benchmark::DoNotOptimize(drew);
    }
    CountDrawn(state, p);
}

void BM_TapHitTest(benchmark::State& state) {
    StartHeadless();
    OpenPicture p = Open(static_cast<int>(state.range(0)));
    Physics::queriesHitBackfaces = true;
    Camera& camera = *p.built.camera;
    Physics::SphereCastAll(camera.ScreenPointToRay({540, 960, 0}), 0.1f, 500.0f, 1 << SvgImport::kPieceLayer);
    float x = 100.0f;
    size_t hits = 0;
    for (auto _ : state) {
        x = x > 1000.0f ? 100.0f : x + 37.0f;
        auto found = Physics::SphereCastAll(camera.ScreenPointToRay({x, 960, 0}), 0.1f, 500.0f,
                                            1 << SvgImport::kPieceLayer);
        hits += found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["hits/tap"] =
        static_cast<double>(hits) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
}
} // namespace

BENCHMARK(BM_OpenPicture)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClosePicture)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameOfPicture)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanFrameOfPicture)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillFrameOfPicture)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TapHitTest)->Arg(5000)->Unit(benchmark::kMicrosecond);
