#!/usr/bin/env bash
# Sets up the machine, builds every configuration we ship and runs all tests:
#   1. the full game (release) with unit, end-to-end and script tests, the OpenMoji
#      corpus (fetched into a cache outside the repository) included;
#   2. the game without the ads and analytics modules (its game tests: the engine does
#      not change with them);
#   3. the SVG fuzzer (clang, libFuzzer) replaying its seed corpus.
# The unit tests under the sanitizers run with scripts/test-asan.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check-layers.sh
scripts/format.sh --check
jobs="$(nproc)"

echo "== OpenMoji corpus"
tools/openmoji/fetch.sh

echo "== full game"
scripts/build.sh ci
ctest --test-dir build/ci --output-on-failure -j "$jobs"

echo "== without the ads and analytics modules (the game's tests; the engine is the same)"
cmake --preset ci-minimal >/dev/null
cmake --build --preset ci-minimal --target game_checks
ctest --test-dir build/ci-minimal --output-on-failure -j "$jobs" -L game

echo "== SVG fuzzer corpus replay"
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFENNICK_FUZZ=ON \
  -DFENNICK_BUILD_TESTS=OFF -DFENNICK_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build/fuzz --target fuzz_svg
build/fuzz/fuzz/fuzz_svg -runs=0 tests/fixtures/svg/corpus
echo "all tests passed"
