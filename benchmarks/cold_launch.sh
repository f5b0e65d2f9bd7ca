#!/usr/bin/env bash
# A cold launch as the player has it: the whole program started headless on a fresh data
# folder, run until the main menu lists the catalogue (two frames of the main scene), and
# ended. Runs it N times (default 7) and prints every time and the median in milliseconds.
#   benchmarks/cold_launch.sh [build/release/fennick] [N]
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-build/release/fennick}"
runs="${2:-7}"
[ -x "$program" ] || { echo "no program at $program (scripts/build.sh release)"; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
times=()
for i in $(seq 1 "$runs"); do
  data="$work/data-$i"
  start=$(date +%s%N)
  SDL_AUDIODRIVER=dummy "$program" --headless --data-dir "$data" --scene MainScene --frames 2 \
    > "$work/out-$i.log" 2>&1 || { echo "run $i failed:"; cat "$work/out-$i.log"; exit 1; }
  end=$(date +%s%N)
  times+=($(( (end - start) / 1000000 )))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "cold launch (ms): ${times[*]}"
echo "median: ${sorted[$(( runs / 2 ))]} ms over $runs runs"
