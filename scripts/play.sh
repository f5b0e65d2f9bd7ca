#!/usr/bin/env bash
# Sets up the machine, builds the game and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh release
exec build/release/fennick "$@"
