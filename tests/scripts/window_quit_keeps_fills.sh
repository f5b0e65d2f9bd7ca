#!/usr/bin/env bash
# In a real window (under a virtual X server) the player picks a colour and fills a piece
# with the mouse; the program is then told to quit the way a closed window tells it (SDL's
# quit event, which SIGTERM raises), and the fill is stored: nothing paused it before.
set -euo pipefail
program="$1"
command -v Xvfb >/dev/null || { echo "Xvfb missing (package xvfb)"; exit 1; }
command -v xdotool >/dev/null || { echo "xdotool missing (package xdotool)"; exit 1; }

work="$(mktemp -d)"
xvfb=""
trap '[ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
# A virtual X server on a display nobody uses: Xvfb picks it and writes its number.
Xvfb -displayfd 3 -screen 0 1024x1024x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
xvfb=$!
for _ in $(seq 1 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
cat > "$work/squares.svg" <<'SVG'
<svg xmlns='http://www.w3.org/2000/svg' width='500' height='500' viewBox='0 0 500 500'>
<g id='bg'><rect width='500' height='500' fill='#f4efe6'/></g>
<g id='color'><rect x='60' y='60' width='180' height='180' fill='#e4572e'/>
<rect x='260' y='260' width='180' height='180' fill='#29335c'/></g></svg>
SVG
open=(--size 540x960 --picture "$work/squares.svg" --record squares-1)
stored() { # the fills stored under the record in a data folder, as a headless run finds them
  printf 'dump-prefs %s\n' "$work/prefs.json" > "$work/dump.txt"
  SDL_AUDIODRIVER=dummy "$program" --headless --data-dir "$1" "${open[@]}" --script "$work/dump.txt" > /dev/null 2>&1
  grep -A2 '"squares-1_ColorArr"' "$work/prefs.json" | grep '"value"' || true
}
# The picture as it is stored untouched: opened once, and the program quit.
SDL_AUDIODRIVER=dummy "$program" --headless --data-dir "$work/fresh" "${open[@]}" --frames 2 > /dev/null 2>&1
unpainted="$(stored "$work/fresh")"
[ -n "$unpainted" ] || { echo "no stored fills after a headless run"; exit 1; }

SDL_AUDIODRIVER=dummy "$program" --data-dir "$work/data" "${open[@]}" > "$work/out.log" 2>&1 &
pid=$!
window=$(xdotool search --sync --onlyvisible --name Fennick | head -n 1)
logged() { # waits up to 30 s for a line of the program's log
  for _ in $(seq 1 300); do
    grep -q "$1" "$work/data/fennick.log" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "never logged: $1"; cat "$work/out.log"; exit 1
}
logged "load false" # the picture is open
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
click 57 820 # the first colour button
logged " - click"
click 172 262 # the first square
sleep 1
kill -TERM "$pid"
wait "$pid" || { echo "exit code $?"; cat "$work/out.log"; exit 1; }

painted="$(stored "$work/data")"
[ -n "$painted" ] || { echo "the window run stored no fills"; cat "$work/out.log"; exit 1; }
[ "$painted" != "$unpainted" ] || { echo "the fill made in the window was lost on quit"; exit 1; }
echo "window quit keeps fills: ok"
