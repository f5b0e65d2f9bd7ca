#!/usr/bin/env bash
# Draws the interface art of the first screens into a folder of the built assets, so that
# a first start loads it instead of drawing it: the program starts headless on the main
# menu and on a picture, at its own default size and at the reference size (1080 x 1920),
# and what it drew into its data folder's ArtCache becomes the built cache.
#   scripts/prime-art-cache.sh PROGRAM OUT_DIR ASSETS_DIR
set -euo pipefail
program="$1"
out="$2"
assets="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
rm -rf "$out"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
"$program" --headless --assets "$assets" --data-dir "$work/data" --scene MainScene --frames 3 > "$work/menu.log" 2>&1
picture="$(ls "$assets"/Resources/svginfos/*.svg | head -n 1)"
"$program" --headless --assets "$assets" --data-dir "$work/data" --picture "$picture" --frames 3 > "$work/picture.log" 2>&1
for scene in "--scene MainScene" "--picture $picture"; do
  # shellcheck disable=SC2086
  "$program" --headless --size 1080x1920 --assets "$assets" --data-dir "$work/data" $scene --frames 3 \
    >> "$work/reference.log" 2>&1
done
mkdir -p "$out"
if compgen -G "$work/data/ArtCache/*.png" > /dev/null; then
  cp "$work"/data/ArtCache/*.png "$out"/
fi
