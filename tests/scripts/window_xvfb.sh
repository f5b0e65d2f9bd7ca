#!/usr/bin/env bash
# The program opens a real window (under a virtual X server), runs its loop, and on a
# close request saves the stored settings and exits cleanly.
set -euo pipefail
program="$1"
command -v xvfb-run >/dev/null || { echo "xvfb-run missing (package xvfb)"; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1024x1024x24" \
  "$program" --data-dir "$work/data" > "$work/out.log" 2>&1 &
runner=$!
# Wait for the program to come up (its log file appears once the data folder is set).
for _ in $(seq 1 100); do
  [ -s "$work/data/fennick.log" ] && break
  sleep 0.1
done
sleep 2
pid=$(pgrep -P "$runner" -f "$program" || true)
[ -n "$pid" ] || pid=$(pgrep -f "$program --data-dir $work/data" | head -n 1)
[ -n "$pid" ] || { echo "program did not start"; cat "$work/out.log"; exit 1; }
# SDL turns SIGTERM into a quit event: the same path as closing the window.
kill -TERM "$pid"
wait "$runner"
code=$?
[ "$code" -eq 0 ] || { echo "exit code $code"; cat "$work/out.log"; exit 1; }
test -f "$work/data/prefs.db" || { echo "stored settings not written"; exit 1; }
echo "window: ok"
