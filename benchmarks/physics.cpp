// A tap's hit test on a large picture: 5 000 pieces of 20 triangles each over a 5 x 5 unit
// picture, a sphere of radius 0.1 cast down +z from the camera as the colouring screen
// does. Measures the tap in the states a tap meets (nothing changed since the last one; a
// piece was just recoloured, with or without glitter; the picture was just panned), the
// one-off bake and build, and, for scale, testing every triangle without the broad phase.
#include "platform/physics/Physics.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereSweep.h"
#include "platform/render/Mesh.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {
constexpr int kPieces = 5000;
constexpr int kTrianglesPerPiece = 20;
constexpr float kPictureSize = 5.0f;
constexpr int kLayer = 9;
constexpr float kTapRadius = 0.1f;

// An irregular 20-sided fan around the object's centre, a little wider than its grid cell
// so that neighbours overlap the way tessellated shapes share their borders.
std::shared_ptr<Mesh> PieceMesh(std::mt19937& random, float cell) {
    std::uniform_real_distribution<float> wobble(0.45f, 0.6f);
    std::vector<Vector3> vertices{{0, 0, 0}};
    std::vector<int32_t> triangles;
    for (int i = 0; i < kTrianglesPerPiece; ++i) {
        const float angle = 2.0f * 3.14159265f * static_cast<float>(i) / kTrianglesPerPiece;
        const float reach = cell * wobble(random);
        vertices.push_back({reach * std::cos(angle), reach * std::sin(angle), 0});
        triangles.insert(triangles.end(), {0, 1 + (i + 1) % kTrianglesPerPiece, 1 + i});
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->setVertices(std::move(vertices));
    mesh->setTriangles(std::move(triangles));
    return mesh;
}

class Picture {
  public:
    Picture() {
        Engine::Instance().Reset(&clock_);
        root_ = GameObject::Create("picture");
        // As the colouring screen's picture root: pans and zooms carry the pieces along.
        root_->transform()->setMovesAsOne(true);
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(kPieces))));
        const float cell = kPictureSize / static_cast<float>(side);
        std::mt19937 random(3);
        for (int i = 0; i < kPieces; ++i) {
            GameObject* piece = GameObject::Create("part" + std::to_string(i), root_->transform());
            piece->setLayer(kLayer);
            piece->transform()->setLocalPosition(
                {(static_cast<float>(i % side) + 0.5f) * cell - kPictureSize / 2,
                 (static_cast<float>(i / side) + 0.5f) * cell - kPictureSize / 2, 0.0f});
            auto mesh = PieceMesh(random, cell);
            piece->AddComponent<MeshCollider>()->setSharedMesh(mesh);
            meshes_.push_back(mesh);
        }
        std::uniform_real_distribution<float> spot(-kPictureSize / 2, kPictureSize / 2);
        for (int i = 0; i < 256; ++i) {
            taps_.push_back({spot(random), spot(random), -10.0f});
        }
    }
    ~Picture() { Engine::Instance().Reset(&clock_); }

    Transform* root() const { return root_->transform(); }
    // What drawing a frame does to the pieces' transforms: brings their matrices up to date.
    void DrawFrame() const {
        for (Transform* piece : root_->transform()->children()) {
            benchmark::DoNotOptimize(piece->localToWorldMatrix());
        }
    }
    Mesh& mesh(size_t i) const { return *meshes_[i % meshes_.size()]; }
    Vector3 tap(size_t i) const { return taps_[i % taps_.size()]; }

    static std::vector<RaycastHit> Tap(Vector3 from) {
        return Physics::SphereCastAll(Ray(from, {0, 0, 1}), kTapRadius, 500.0f, 1 << kLayer);
    }

  private:
    VirtualClock clock_;
    GameObject* root_ = nullptr;
    std::vector<std::shared_ptr<Mesh>> meshes_;
    std::vector<Vector3> taps_;
};

void MedianOfRepetitions(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
}
} // namespace

static void BM_TapNothingChanged(benchmark::State& state) {
    Picture picture;
    Picture::Tap(picture.tap(0));
    size_t i = 0;
    size_t hits = 0;
    for (auto _ : state) {
        hits += Picture::Tap(picture.tap(i++)).size();
    }
    state.counters["hits_per_tap"] = static_cast<double>(hits) / static_cast<double>(i);
}
BENCHMARK(BM_TapNothingChanged)->Apply(MedianOfRepetitions);

// Every fill recolours a piece; colours are nothing to the colliders.
static void BM_TapAfterARecolour(benchmark::State& state) {
    Picture picture;
    Picture::Tap(picture.tap(0));
    size_t i = 0;
    for (auto _ : state) {
        picture.mesh(i).SetAllColors(Color(1, 0, 0, 1));
        benchmark::DoNotOptimize(Picture::Tap(picture.tap(i++)));
    }
}
BENCHMARK(BM_TapAfterARecolour)->Apply(MedianOfRepetitions);

// A fill with glitter also moves its piece in depth: that one collider is placed again.
static void BM_TapAfterAGlitterFill(benchmark::State& state) {
    Picture picture;
    Picture::Tap(picture.tap(0));
    size_t i = 0;
    for (auto _ : state) {
        Transform* piece = picture.root()->GetChild(static_cast<int>(i % kPieces));
        const Vector3 at = piece->localPosition();
        picture.mesh(i).SetAllColors(Color(1, 0, 0, 1));
        piece->setLocalPosition({at.x, at.y, at.z == 0.0f ? -0.01f : 0.0f});
        benchmark::DoNotOptimize(Picture::Tap(picture.tap(i++)));
    }
}
BENCHMARK(BM_TapAfterAGlitterFill)->Apply(MedianOfRepetitions);

// A pan moves the picture root, which carries its colliders along: the tree stays as it
// is. The frame drawn between the pan and the tap has brought the world matrices up to
// date, so that work (the renderer's) is left out of the timing.
static void BM_TapAfterAPan(benchmark::State& state) {
    Picture picture;
    Picture::Tap(picture.tap(0));
    size_t i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        picture.root()->setLocalPosition({0.001f * static_cast<float>(i % 100), 0, 0});
        picture.DrawFrame();
        state.ResumeTiming();
        benchmark::DoNotOptimize(Picture::Tap(picture.tap(i++)));
    }
}
BENCHMARK(BM_TapAfterAPan)->Apply(MedianOfRepetitions);

// The first tap on a freshly opened picture: every mesh baked, the tree built.
static void BM_BakeAndBuild(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto picture = std::make_unique<Picture>();
        state.ResumeTiming();
        PhysicsWorld::Instance().Sync();
        state.PauseTiming();
        picture.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BakeAndBuild)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// For scale: the same tap testing every triangle of every piece (already in world space).
static void BM_TapEveryTriangle(benchmark::State& state) {
    Picture picture;
    std::vector<Vector3> world;
    for (size_t p = 0; p < kPieces; ++p) {
        const Mesh& mesh = picture.mesh(p);
        const Matrix4x4& matrix = picture.root()->GetChild(static_cast<int>(p))->localToWorldMatrix();
        for (int32_t index : mesh.triangles()) {
            world.push_back(matrix.MultiplyPoint3x4(mesh.vertices()[static_cast<size_t>(index)]));
        }
    }
    size_t i = 0;
    for (auto _ : state) {
        const Vector3 from = picture.tap(i++);
        int hits = 0;
        for (size_t t = 0; t + 2 < world.size(); t += 3) {
            hits += SphereSweep::SweepTriangle(from, {0, 0, 1}, kTapRadius, 500.0f, world[t], world[t + 1],
                                               world[t + 2])
                        .has_value();
        }
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_TapEveryTriangle)->Apply(MedianOfRepetitions);
