// Opening a picture: SVG parse plus tessellation at the importer's settings, for generated
// pictures of about 50, 500 and 5 000 shapes (curved pieces, circles, rounded rectangles
// and a stroked line layer) and for the largest shipped pictures. Run with
//   --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "GeneratedPicture.h"
#include "platform/core/Debug.h"
#include "platform/svg/SvgParser.h"
#include "platform/svg/VectorUtils.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace {
// Parse and tessellate, with the size of the result: vertices, and triangles (which the
// software renderer pays for one by one in every full redraw).
void TimeParseAndTessellate(benchmark::State& state, const std::string& svg) {
    size_t vertices = 0;
    size_t triangles = 0;
    for (auto _ : state) {
        auto info = SvgParser::ImportSVG(svg, 0.0f, 100.0f, 100, 100, false);
        if (!info) {
            state.SkipWithError("import failed");
            break;
        }
        TessellationOptions options = VectorUtils::ComputeTessellationOptions(*info->scene.root);
        auto geometries = VectorUtils::TessellateScene(info->scene, options, info->nodeOpacity);
        vertices = 0;
        triangles = 0;
        for (const Geometry& g : geometries) {
            vertices += g.vertices.size();
            triangles += g.indices.size() / 3;
        }
        benchmark::DoNotOptimize(geometries.data());
    }
    state.counters["vertices"] = static_cast<double>(vertices);
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["bytes"] = static_cast<double>(svg.size());
}

void BM_SvgParseAndTessellate(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    TimeParseAndTessellate(state, GeneratedPicture::Make(static_cast<int>(state.range(0))));
}

// The largest shipped pictures.
void BM_SvgParseAndTessellateShipped(benchmark::State& state, const char* name) {
    Debug::SetConsoleEnabled(false);
    std::ifstream in(std::string(FENNICK_SOURCE_DIR) + "/assets/Resources/svginfos/" + name + ".svg");
    std::ostringstream text;
    text << in.rdbuf();
    TimeParseAndTessellate(state, text.str());
}

void BM_SvgParseOnly(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    std::string svg = GeneratedPicture::Make(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto info = SvgParser::ImportSVG(svg, 0.0f, 100.0f, 100, 100, false);
        benchmark::DoNotOptimize(info);
    }
}

std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(FENNICK_FIXTURES_DIR) + "/svg/corpus/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// How long a tangled picture takes to be refused: the fill that crosses itself, the stroked
// scribble and the wide dashed stroke with round caps (each took seconds to minutes).
void BM_SvgTangledIsRefused(benchmark::State& state, const char* fixture) {
    Debug::SetConsoleEnabled(false);
    std::string svg = Fixture(fixture);
    for (auto _ : state) {
        auto info = SvgParser::ImportSVG(svg, 0.0f, 100.0f, 100, 100, false);
        TessellationOptions options = VectorUtils::ComputeTessellationOptions(*info->scene.root);
        auto geometries = VectorUtils::TessellateScene(info->scene, options, info->nodeOpacity);
        if (!geometries.empty()) {
            state.SkipWithError("the tangled picture was not refused");
            break;
        }
    }
}

// The dearest picture the work budget lets through: one fill of random points whose edges
// cross just under the budget's number of times.
void BM_SvgFillAtTheWorkBudget(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(0, 1000);
    std::string d = "M";
    for (int i = 0; i < static_cast<int>(state.range(0)); ++i) {
        d += std::to_string(coordinate(random)) + " " + std::to_string(coordinate(random)) + " ";
    }
    std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"1000\"><path fill=\"#3a7\" d=\"" +
        d + "Z\"/></svg>";
    for (auto _ : state) {
        auto info = SvgParser::ImportSVG(svg, 0.0f, 100.0f, 100, 100, false);
        TessellationOptions options = VectorUtils::ComputeTessellationOptions(*info->scene.root);
        auto geometries = VectorUtils::TessellateScene(info->scene, options, info->nodeOpacity);
        if (geometries.empty()) {
            state.SkipWithError("refused: over the budget");
            break;
        }
    }
}
} // namespace

BENCHMARK_CAPTURE(BM_SvgTangledIsRefused, fill, "tangled_fill.svg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SvgTangledIsRefused, scribble, "stroked_scribble.svg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SvgTangledIsRefused, dashes, "dashed_round_caps.svg")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SvgFillAtTheWorkBudget)->Arg(630)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SvgParseAndTessellate)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SvgParseAndTessellateShipped, mandala_jewel, "mandala_jewel")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SvgParseAndTessellateShipped, mosaic_truchet, "mosaic_truchet")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SvgParseOnly)->Arg(5000)->Unit(benchmark::kMillisecond);
