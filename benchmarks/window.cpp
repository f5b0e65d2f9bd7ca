// Frames of the generated 5 000-shape picture (Arg 5000) and of the largest shipped one
// (Arg 0) in a real 1080 x 1920 window, drawn by the
// window's own (accelerated) renderer and shown: a frame that draws the whole picture
// (after a zoom), a frame of a pan and a frame after a fill. Needs a display; under
// Xvfb (OpenGL on llvmpipe):
//   xvfb-run -a -s "-screen 0 1200x2000x24" build/release/benchmarks/bench_window
// Each also reports "differing_pixels": the kept picture read back against a whole
// redraw of it at the end (0 when the kept image shows what a redraw shows).
#include "GeneratedPicture.h"
#include "picture/ColoringPiece.h"
#include "picture/SvgImport.h"
#include "platform/core/Clock.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/files/Paths.h"
#include "platform/files/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/KeptImage.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture2D.h"
#include "scenes/PictureRootBuilder.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

namespace {
VirtualClock benchClock;
SDL_Window* window = nullptr;

bool OpenWindow() {
    if (!window) {
        if (!std::getenv("DISPLAY") || SDL_Init(SDL_INIT_VIDEO) != 0) {
            return false;
        }
        Debug::SetConsoleEnabled(false);
        Paths::SetAssetsPath(FENNICK_SOURCE_DIR "/assets");
        window = SDL_CreateWindow("bench", 0, 0, 1080, 1920, SDL_WINDOW_SHOWN);
    }
    return window != nullptr;
}

struct Picture {
    PictureRootBuilder::Built built;
    std::vector<Ref<ColoringPiece>> pieces;
};

bool Open(benchmark::State& state, Picture& p) {
    if (!OpenWindow()) {
        state.SkipWithError("no display");
        return false;
    }
    Engine::Instance().Reset(&benchClock);
    if (!RenderSystem::Instance().InitWindow(window)) {
        state.SkipWithError("no renderer for the window");
        return false;
    }
    p.built = PictureRootBuilder::Build();
    std::string svg = state.range(0) == 0 ? Resources::LoadText("svginfos/mandala_jewel").value_or("")
                                          : GeneratedPicture::Make(static_cast<int>(state.range(0)));
    p.built.svgImport->StartSvg(svg, p.pieces);
    p.built.camera->setOrthographicSize(19.2f / 2.0f * 1920.0f / 1080.0f);
    RenderSystem::Instance().RenderFrame();
    return true;
}

void Report(benchmark::State& state, Picture& p) {
    RenderSystem& render = RenderSystem::Instance();
    std::shared_ptr<Texture2D> kept = render.ReadScreen();
    p.built.camera->keptImage()->Invalidate();
    std::shared_ptr<Texture2D> redrawn = render.ReadScreen();
    int differing = 0;
    if (kept && redrawn) {
        for (int y = 0; y < kept->height(); ++y) {
            for (int x = 0; x < kept->width(); ++x) {
                differing += !(kept->GetPixel32(x, y) == redrawn->GetPixel32(x, y));
            }
        }
    }
    state.counters["differing_pixels"] = differing;
    state.counters["pieces"] = static_cast<double>(p.pieces.size());
    render.Shutdown();
}

void BM_WindowFrameOfPicture(benchmark::State& state) {
    Picture p;
    if (!Open(state, p)) {
        return;
    }
    for (auto _ : state) {
        p.built.camera->keptImage()->Invalidate();
        RenderSystem::Instance().RequestRedraw();
        benchmark::DoNotOptimize(RenderSystem::Instance().RenderFrame());
    }
    Report(state, p);
}

void BM_WindowPanFrameOfPicture(benchmark::State& state) {
    Picture p;
    if (!Open(state, p)) {
        return;
    }
    Transform* root = p.built.pivot->transform();
    float x = 0.0f;
    float step = 0.0173f;
    for (auto _ : state) {
        if (std::abs(x + step) > 1.5f) {
            step = -step;
        }
        x += step;
        root->setLocalPosition({x, x * 0.6f, 0.0f});
        benchmark::DoNotOptimize(RenderSystem::Instance().RenderFrame());
    }
    Report(state, p);
}

void BM_WindowFillFrameOfPicture(benchmark::State& state) {
    Picture p;
    if (!Open(state, p)) {
        return;
    }
    size_t i = 0;
    for (auto _ : state) {
        ColoringPiece* piece = p.pieces[(i * 7919) % p.pieces.size()].get();
        piece->mesh->SetAllColors((i++ % 2) ? Color(0.9f, 0.3f, 0.2f) : Color(0.2f, 0.4f, 0.8f));
        benchmark::DoNotOptimize(RenderSystem::Instance().RenderFrame());
    }
    Report(state, p);
}
} // namespace

BENCHMARK(BM_WindowFrameOfPicture)->Arg(0)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowPanFrameOfPicture)->Arg(0)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowFillFrameOfPicture)->Arg(0)->Arg(5000)->Unit(benchmark::kMillisecond);
