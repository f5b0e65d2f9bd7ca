#!/usr/bin/env bash
# The program runs headless: frames and a screenshot, a script with checks, and a
# malformed script that stops with exit code 2 naming its line.
set -euo pipefail
program="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$program" --headless --data-dir "$work/data" --frames 10 --screenshot "$work/out.png"
test -s "$work/out.png"
head -c 8 "$work/out.png" | od -An -c | grep -q 'P   N   G' || { echo "not a PNG"; exit 1; }

cat > "$work/ok.txt" <<'SCRIPT'
# a small session
frames 5
tap 270 480
wait 0.25
key escape
screenshot WORK/shot.png
dump-prefs WORK/prefs.json
SCRIPT
sed -i "s|WORK|$work|g" "$work/ok.txt"
"$program" --headless --data-dir "$work/data" --script "$work/ok.txt"
test -s "$work/shot.png"
test -s "$work/prefs.json"

printf 'frames 1\nexpect-log this line was never written\n' > "$work/check.txt"
set +e
"$program" --headless --data-dir "$work/data" --script "$work/check.txt" 2> "$work/check.err"
code=$?
set -e
[ "$code" -eq 1 ] || { echo "expect-log failure gave exit $code"; exit 1; }

printf 'frames 1\n\nsomersault 3\n' > "$work/bad.txt"
set +e
"$program" --headless --data-dir "$work/data" --script "$work/bad.txt" 2> "$work/bad.err"
code=$?
set -e
[ "$code" -eq 2 ] || { echo "bad script gave exit $code"; exit 1; }
grep -q "line 3" "$work/bad.err" || { echo "message does not name line 3:"; cat "$work/bad.err"; exit 1; }
echo "headless program: ok"
