#!/usr/bin/env bash
# Builds the unit tests with the address and undefined-behaviour sanitizers and runs them
# (the end-to-end and script tests, which start the whole program, are left to the full
# build). Uses the machine set up by scripts/install-deps.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"
cmake --preset asan -DFENNICK_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build --preset asan --target unit_tests
LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  ctest --test-dir build/asan --output-on-failure -j "$jobs" -E '^test_e2e\.|^script\.'
