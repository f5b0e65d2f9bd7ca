#!/usr/bin/env bash
# Fetches the OpenMoji colour SVGs and the resvg renderer (npm packages) into a cache folder
# outside the repository, and wraps every emoji into the picture layout (bg, color, line).
# Nothing of OpenMoji is committed. Usage: tools/openmoji/fetch.sh [cache-dir]
# The cache defaults to $FENNICK_OPENMOJI_CACHE or ~/.cache/fennick-openmoji.
# Then test_svg --gtest_filter='OpenMoji*' imports every wrapped picture, and
# node tools/openmoji/render.js <cache>/wrapped <out> renders the reference images.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cache="${1:-${FENNICK_OPENMOJI_CACHE:-$HOME/.cache/fennick-openmoji}}"
repo="$(cd "$here/../.." && pwd)"
mkdir -p "$cache"
cache="$(cd "$cache" && pwd)"
case "$cache/" in
  "$repo/"*) echo "fetch.sh: the cache must lie outside the repository ($repo)" >&2; exit 1 ;;
esac

cd "$cache"
if [ ! -f package.json ]; then
  printf '{ "name": "fennick-openmoji-cache", "private": true }\n' > package.json
fi
npm install --no-audit --no-fund --loglevel=error openmoji @resvg/resvg-js

node "$here/wrap.js" "$cache/node_modules/openmoji/color/svg" "$cache/wrapped"
echo "OpenMoji cache ready: $cache/wrapped ($(ls "$cache/wrapped" | wc -l) pictures)"
