#!/usr/bin/env bash
# Keeps the layers honest:
#   - src/platform (the engine) never includes a game folder;
#   - the game folders never include a library the engine wraps (SDL and its parts,
#     curl, SQLite, pugixml, GL/GLU, Clipper, fontconfig, FFmpeg), in <...> or "..." form;
#   - no source climbs out of its folder with a relative include ("../...").
# The game folders are every folder of src/ but platform/ and app/ (the program may use SDL).
set -euo pipefail
cd "$(dirname "$0")/.."
status=0

fail() {
  echo "error: $1" >&2
  status=1
}

game_dirs=()
for dir in src/*/; do
  name="$(basename "$dir")"
  case "$name" in platform | app) ;; *) game_dirs+=("$name") ;; esac
done
game_pattern="$(IFS='|'; echo "${game_dirs[*]}")"

if grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($game_pattern)/" src/platform; then
  fail "src/platform includes a game folder"
fi

wrapped='SDL[^/]*\.h|SDL2/|curl/|sqlite3|pugixml|GL/|polyclipping/|clipper|fontconfig/|libav[a-z]*/|libsw[a-z]*/'
for name in "${game_dirs[@]}"; do
  if grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($wrapped)" "src/$name"; then
    fail "src/$name includes a library the engine wraps; go through platform/"
  fi
done

if grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"\.\./' src; then
  fail "a relative include climbs out of its folder; include from src/ (\"folder/File.h\")"
fi

exit $status
