#!/usr/bin/env bash
# Keeps the layers honest:
#   - the folders of src/ include one another only in the direction the README's
#     "Which folder may include which" list gives (a folder may include the folders on
#     the lines above its own); every folder of src/ must have its line;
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

# The README's list as "folder rank" lines: a numbered item names its folder in
# backticks, e.g. "8. `picture/` the picture's pieces ...".
ranks="$(awk '
  /^### Which folder may include which/ { inside = 1; next }
  inside && /^#/ { exit }
  inside && /^[0-9]+\. / {
    rank = $1 + 0
    line = $0
    sub(/ [^`]*$/, "", line) # the folders come before the description
    while (match(line, /`[a-z_\/]+\/`/)) {
      folder = substr(line, RSTART + 1, RLENGTH - 3)
      print folder, rank
      line = substr(line, RSTART + RLENGTH)
    }
  }' README.md)"
if [ -z "$ranks" ]; then
  fail "README.md has no \"Which folder may include which\" list"
  exit 1
fi

for dir in src/*/; do
  name="$(basename "$dir")"
  if ! grep -q "^$name " <<<"$ranks"; then
    fail "src/$name has no line in the README's \"Which folder may include which\" list"
  fi
done

# Every include of a folder of src/, as "file:line:included path", checked against the
# ranks: the including file's folder is the longest listed folder its path starts with.
includes="$(grep -rnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][a-z_]+/[^">]+[">]' src |
  sed -E 's/#[[:space:]]*include[[:space:]]*[<"]//; s/[">]$//; s/:[[:space:]]*/:/2')"
violations="$(awk -v ranks="$ranks" '
  BEGIN {
    n = split(ranks, rows, "\n")
    for (i = 1; i <= n; i++) {
      split(rows[i], f, " ")
      rank[f[1]] = f[2]
    }
  }
  function unit(path,    best, folder) {
    best = ""
    for (folder in rank) {
      if (index(path, folder "/") == 1 && length(folder) > length(best)) {
        best = folder
      }
    }
    return best
  }
  {
    split($0, part, ":")
    file = part[1]; line = part[2]; target = part[3]
    from = unit(substr(file, 5)); to = unit(target)
    if (from != "" && to != "" && from != to && rank[to] + 0 > rank[from] + 0) {
      printf "%s:%s: %s/ includes %s (%s/ is above it)\n", file, line, from, target, to
    }
  }' <<<"$includes")"
if [ -n "$violations" ]; then
  echo "$violations" >&2
  fail "includes against the direction of the README's \"Which folder may include which\""
fi

game_dirs=()
for dir in src/*/; do
  name="$(basename "$dir")"
  case "$name" in platform | app) ;; *) game_dirs+=("$name") ;; esac
done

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
