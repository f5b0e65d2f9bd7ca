// Opening a picture: SVG parse plus tessellation at the importer's settings, for generated
// pictures of about 50, 500 and 5 000 shapes (curved pieces, circles, rounded rectangles
// and a stroked line layer). Run with
//   --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "GeneratedPicture.h"
#include "platform/core/Debug.h"
#include "platform/svg/SvgParser.h"
#include "platform/svg/VectorUtils.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {
void BM_SvgParseAndTessellate(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    std::string svg = GeneratedPicture::Make(static_cast<int>(state.range(0)));
    size_t vertices = 0;
    for (auto _ : state) {
        auto info = SvgParser::ImportSVG(svg, 0.0f, 100.0f, 100, 100, false);
        if (!info) {
            state.SkipWithError("import failed");
            break;
        }
        TessellationOptions options = VectorUtils::ComputeTessellationOptions(*info->scene.root);
        auto geometries = VectorUtils::TessellateScene(info->scene, options, info->nodeOpacity);
        vertices = 0;
        for (const Geometry& g : geometries) {
            vertices += g.vertices.size();
        }
        benchmark::DoNotOptimize(geometries.data());
    }
    state.counters["vertices"] = static_cast<double>(vertices);
    state.counters["bytes"] = static_cast<double>(svg.size());
}

void BM_SvgParseOnly(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    std::string svg = GeneratedPicture::Make(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto info = SvgParser::ImportSVG(svg, 0.0f, 100.0f, 100, 100, false);
        benchmark::DoNotOptimize(info);
    }
}
} // namespace

BENCHMARK(BM_SvgParseAndTessellate)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SvgParseOnly)->Arg(5000)->Unit(benchmark::kMillisecond);
