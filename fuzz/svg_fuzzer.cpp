// libFuzzer target: SVG text through import and tessellation with the picture importer's
// settings. Build with clang and run for ten minutes on the seed corpus:
//   cmake -S . -B build/fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
//     -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFENNICK_FUZZ=ON -DFENNICK_BUILD_TESTS=OFF
//     -DFENNICK_BUILD_BENCHMARKS=OFF
//   cmake --build build/fuzz --target fuzz_svg
//   mkdir -p build/fuzz/corpus
//   build/fuzz/fuzz/fuzz_svg -dict=fuzz/svg.dict -max_len=8192 -rss_limit_mb=2048 -timeout=10 \
//     -max_total_time=600 build/fuzz/corpus tests/fixtures/svg/corpus
// Copy any crash-* input into tests/fixtures/svg/corpus so that the unit tests replay it.
#include "platform/core/Debug.h"
#include "platform/svg/SvgParser.h"
#include "platform/svg/VectorUtils.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Debug::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto info = SvgParser::ImportSVG(text, 0.0f, 100.0f, 100, 100, false);
    if (info) {
        TessellationOptions options = VectorUtils::ComputeTessellationOptions(*info->scene.root);
        VectorUtils::TessellateScene(info->scene, options, info->nodeOpacity);
    }
    return 0;
}
