#!/usr/bin/env bash
# Keeps the layers honest: the engine never includes the game, and the game never
# includes SDL (or other libraries the engine wraps) directly.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
game_dirs="picture coloring completion menus data startup tutorial ads analytics settings effects scenes"
pattern=$(echo "$game_dirs" | sed 's/ /|/g')
if grep -rnE "#include [<\"]($pattern)/" src/platform 2>/dev/null; then
  echo "error: src/platform includes a game folder" >&2
  status=1
fi
for d in $game_dirs; do
  [ -d "src/$d" ] || continue
  if grep -rnE '#include <SDL' "src/$d"; then
    echo "error: src/$d includes SDL directly; go through platform/" >&2
    status=1
  fi
done
exit $status
