#!/usr/bin/env bash
# Sets up the machine, builds every configuration we ship and runs all tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check-layers.sh
jobs="$(nproc)"

scripts/build.sh release
ctest --test-dir build/release --output-on-failure -j "$jobs"
