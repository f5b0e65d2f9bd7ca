// The user interface at the reference resolution, headless with the software renderer: a
// canvas of 500 graphics (250 sliced button images from the game's SVG art and 250 text
// labels, half of them Chinese, in a grid) drawn as one frame; the layout pass the canvas
// runs after any change; and the UI raycast a tap makes over the same canvas.
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneVersion.h"
#include "platform/device/Screen.h"
#include "platform/files/Paths.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteLoader.h"
#include "platform/ui/Text.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {
// 10 by 25 gives 250 cells, and each holds one image and one label: the 500 graphics of the
// canvas.
constexpr int kColumns = 10;
constexpr int kRows = 25;

// Owns the whole scene for one benchmark call: the constructor builds it and runs one frame, and
// the destructor takes down the renderer, engine state and sprites. Setup stays outside the timed
// loops because each benchmark creates this object before its loop.
class MenuCanvas {
  public:
    MenuCanvas() {
        Engine::Instance().Reset(&clock_);
        // Must come before the sprite is loaded below, since the button art is looked up by a name
        // relative to the assets.
        Paths::SetAssetsPath(std::string(FENNICK_SOURCE_DIR) + "/assets");
        ready_ = RenderSystem::Instance().InitHeadless(1080, 1920);
        GameObject* root = GameObject::CreateWith<RectTransform>("Canvas");
        root->AddComponent<CanvasScaler>();
        canvas_ = root->AddComponent<Canvas>();
        // Loaded once and shared by all 250 images, so the canvas does not measure repeated SVG
        // loading.
        auto sprite = SpriteLoader::FromSvg("ui/button_primary", {}, {56, 56, 56, 56});
        const float cellW = 1080.0f / kColumns;
        const float cellH = 1920.0f / kRows;
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kColumns; ++c) {
                GameObject* cell = GameObject::CreateWith<RectTransform>("Cell", root->transform());
                auto* rt = static_cast<RectTransform*>(cell->transform());
                // With both anchors in the lower left corner, positions count from that corner and
                // the size delta is the cell's full size. Cells are 108 by 76.8, so the first is
                // placed at (54, 38.4) and measures 100 by 68.8, leaving a gap of 8 between
                // neighbours.
                rt->setAnchors({0, 0}, {0, 0});
                rt->setAnchoredPosition(
                    {(static_cast<float>(c) + 0.5f) * cellW, (static_cast<float>(r) + 0.5f) * cellH});
                rt->setSizeDelta({cellW - 8, cellH - 8});
                auto* image = cell->AddComponent<Image>();
                image->setSprite(sprite);
                image->setType(Image::Type::Sliced);
                GameObject* label = GameObject::CreateWith<RectTransform>("Label", rt);
                auto* lrt = static_cast<RectTransform*>(label->transform());
                // Anchors at opposite corners with a zero size delta stretch the label over its
                // whole cell.
                lrt->setAnchors({0, 0}, {1, 1});
                lrt->setSizeDelta({0, 0});
                auto* text = label->AddComponent<Text>();
                text->setFontSize(28);
                text->setAlignment(TextAnchor::MiddleCenter);
                // Alternates the two scripts like a chessboard. Row 1, column 1 reads "Item 11", a
                // text no other cell has, while the Chinese labels carry only the row and so
                // repeat five times within it.
                text->setText((r + c) % 2 == 0 ? "Item " + std::to_string(r * kColumns + c)
                                               : "图片 " + std::to_string(r));
            }
        }
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        // Runs one frame after everything is built, so the canvas has had its first update before
        // a benchmark measures it.
        clock_.Advance(1.0 / 60.0);
        Engine::Instance().RunFrame();
    }
    ~MenuCanvas() {
        RenderSystem::Instance().Shutdown();
        Engine::Instance().Reset(&clock_);
        // Drops the loaded sprites and the assets path, so the next MenuCanvas starts from the
        // same state, including for each of the five repetitions.
        SpriteLoader::Clear();
        Paths::SetAssetsPath("");
    }
    bool ready() const { return ready_; }
    Canvas& canvas() { return *canvas_; }

  private:
    VirtualClock clock_;
    Canvas* canvas_ = nullptr;
    bool ready_ = false;
};

void BM_DrawCanvas500(benchmark::State& state) {
    MenuCanvas menu;
    if (!menu.ready()) {
        state.SkipWithError("no headless renderer");
        return;
    }
    for (auto _ : state) {
        // Nothing in the scene changes between iterations, so each full draw has to be asked for.
        RenderSystem::Instance().RequestRedraw();
        benchmark::DoNotOptimize(RenderSystem::Instance().RenderFrame());
    }
}
BENCHMARK(BM_DrawCanvas500)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_LayoutPass500(benchmark::State& state) {
    MenuCanvas menu;
    for (auto _ : state) {
        // Bumping the version makes the scene count as changed. Without it UpdateIfChanged would
        // find nothing to do after the first pass, and the loop would time only the check.
        SceneVersion::Bump();
        menu.canvas().UpdateIfChanged();
    }
}
BENCHMARK(BM_LayoutPass500)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The loop changes nothing in the scene, so each raycast queries the layout left by the
// constructor's frame, and no layout work is provoked between taps.
void BM_RaycastTap500(benchmark::State& state) {
    MenuCanvas menu;
    for (auto _ : state) {
        benchmark::DoNotOptimize(EventSystem::RaycastAll({540, 960}));
    }
}
BENCHMARK(BM_RaycastTap500)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
} // namespace
