#!/usr/bin/env bash
# Sets up the machine, builds every configuration we ship and runs all tests:
#   1. the full game (release) with unit, end-to-end and script tests, the OpenMoji
#      corpus (fetched into a cache outside the repository) included;
#   2. the game without the ads and analytics modules (its game tests: the engine does
#      not change with them);
#   3. the SVG fuzzer (clang, libFuzzer) replaying its seed corpus;
#   4. the unit tests under the address and undefined-behaviour sanitizers
#      (scripts/test-asan.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check-layers.sh
scripts/format.sh --check
jobs="$(nproc)"

# The build without the modules compiles nearly the same units as the full build: a compiler
# cache kept in the build folder (empty in a fresh clone) compiles them once. Paths are taken
# relative to the sources, so the two build folders share entries.
ccache=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
export CCACHE_DIR="$PWD/build/ccache" CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE=5G

echo "== OpenMoji corpus"
tools/openmoji/fetch.sh

echo "== full game"
scripts/build.sh ci "${ccache[@]}"
ctest --test-dir build/ci --output-on-failure -j "$jobs"

echo "== without the ads and analytics modules (the game's tests; the engine is the same)"
cmake --preset ci-minimal "${ccache[@]}" >/dev/null
cmake --build --preset ci-minimal --target game_checks
ctest --test-dir build/ci-minimal --output-on-failure -j "$jobs" -L game

echo "== SVG fuzzer corpus replay"
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFENNICK_FUZZ=ON \
  -DFENNICK_BUILD_TESTS=OFF -DFENNICK_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build/fuzz --target fuzz_svg
build/fuzz/fuzz/fuzz_svg -runs=0 tests/fixtures/svg/corpus

echo "== unit tests under the sanitizers"
scripts/test-asan.sh
echo "all tests passed"
