// Drawing: one frame of a large picture (5 000 pieces of about 20 triangles each, the size
// of the biggest catalogue pictures) at 1080 x 1920 with the headless software renderer,
// and the cost of a frame where nothing changed (skipped).
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>

namespace {
// The grid of 50 by 100 gives 5,000 pieces, and with 20 triangles each a full frame holds 100,000
// triangles before any culling.
constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr int kColumns = 50;
constexpr int kRows = 100;
constexpr int kSides = 20;
// 100 pixels per world unit, as pictures are imported.
constexpr float kUnitsWide = kWidth / 100.0f;
// 19.2 units for 1920 pixels. The camera takes half of this as its orthographic size, and the grid
// is laid out over the same extent, so the two must change together.
constexpr float kUnitsHigh = kHeight / 100.0f;

// A random star-shaped polygon around the origin as a fan of kSides triangles.
std::shared_ptr<Mesh> RandomPiece(std::mt19937& random, float radius) {
    std::uniform_real_distribution<float> spread(0.6f, 1.0f);
    std::uniform_real_distribution<float> channel(0.0f, 1.0f);
    // Vertex 0 is the centre of the fan and the rim follows as vertices 1 to kSides, which the
    // triangle indices below rely on.
    std::vector<Vector3> points{{0, 0, 0}};
    std::vector<int32_t> triangles;
    for (int i = 0; i < kSides; ++i) {
        float angle = 6.2831853f * static_cast<float>(i) / kSides;
        // Each rim point lies between 0.6 and 1.0 of the radius, so the outline is uneven but
        // never folds back through the centre.
        float r = radius * spread(random);
        points.push_back({r * std::cos(angle), r * std::sin(angle), 0});
        // The modulo closes the fan: i = 0 gives 0, 2, 1 and the last step, i = 19, gives 0, 1,
        // 20. Going from the next rim point back to the current one winds every triangle the same
        // way.
        triangles.insert(triangles.end(), {0, 1 + (i + 1) % kSides, 1 + i});
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->setVertices(std::move(points));
    mesh->setTriangles(std::move(triangles));
    mesh->SetAllColors(Color(channel(random), channel(random), channel(random)));
    return mesh;
}

// The engine with a camera and the picture; torn down with the object.
class LargePicture {
  public:
    // Builds the scene even when the renderer fails to start, so a benchmark has to ask ok()
    // before it draws.
    LargePicture() {
        Engine::Instance().Reset(&clock_);
        ok_ = RenderSystem::Instance().InitHeadless(kWidth, kHeight);
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->transform()->setPosition({0, 0, -10});
        camera_ = cameraObject->AddComponent<Camera>();
        camera_->setOrthographicSize(kUnitsHigh * 0.5f);
        camera_->setBackgroundColor(Color::white());

        GameObject* layer = GameObject::Create("whiteColor");
        layer->transform()->setPosition({0, 0, 2});
        // One material serves all the pieces; what differs between them is the vertex colour that
        // RandomPiece puts into each mesh.
        auto material = std::make_shared<Material>("svgWhiteColorMat");
        // The fixed seed gives the same shapes in each construction, so timings of separate runs
        // compare the same picture.
        std::mt19937 random(5000);
        float cellWidth = kUnitsWide / kColumns;
        float cellHeight = kUnitsHigh / kRows;
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                GameObject* piece = GameObject::Create("part", layer->transform());
                // Places the piece at its cell's centre, counted from the picture's middle. Cells
                // are 0.216 units wide, so column 0 sits at -5.4 + 0.108 = -5.292 and column 49 at
                // 5.292.
                piece->transform()->setLocalPosition({-kUnitsWide * 0.5f + (column + 0.5f) * cellWidth,
                                                      -kUnitsHigh * 0.5f + (row + 0.5f) * cellHeight, 0});
                // The radius is half a cell's width, 0.108, while half a cell's height is only
                // 0.096, so pieces in neighbouring rows can overlap slightly.
                piece->AddComponent<MeshFilter>()->setSharedMesh(RandomPiece(random, 0.5f * cellWidth));
                piece->AddComponent<MeshRenderer>()->setSharedMaterial(material);
            }
        }
    }
    ~LargePicture() {
        RenderSystem::Instance().Shutdown();
        Engine::Instance().Reset(&clock_);
    }
    bool ok() const { return ok_; }

  private:
    VirtualClock clock_;
    Camera* camera_ = nullptr;
    bool ok_ = false;
};
} // namespace

static void BM_DrawLargePicture(benchmark::State& state) {
    LargePicture picture;
    if (!picture.ok()) {
        state.SkipWithError("no renderer");
        return;
    }
    RenderSystem& render = RenderSystem::Instance();
    for (auto _ : state) {
        // Without this request the unchanged scene would be skipped after its first frame, which
        // is the case BM_SkippedFrame times.
        render.RequestRedraw();
        benchmark::DoNotOptimize(render.RenderFrame());
    }
    state.counters["triangles"] = render.lastStats().triangles;
    state.counters["drawCalls"] = render.lastStats().drawCalls;
}
BENCHMARK(BM_DrawLargePicture)->Unit(benchmark::kMillisecond);

// Same scene as BM_DrawLargePicture, but nothing asks for a redraw inside the loop.
static void BM_SkippedFrame(benchmark::State& state) {
    LargePicture picture;
    if (!picture.ok()) {
        state.SkipWithError("no renderer");
        return;
    }
    RenderSystem& render = RenderSystem::Instance();
    // The first frame has the new scene to draw. Doing it before the loop keeps that cost out of
    // the skipped frames.
    render.RenderFrame();
    for (auto _ : state) {
        benchmark::DoNotOptimize(render.RenderFrame());
    }
}
BENCHMARK(BM_SkippedFrame)->Unit(benchmark::kMicrosecond);
