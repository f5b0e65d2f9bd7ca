#!/usr/bin/env bash
# Formats every C++ source of the repository with its .clang-format.
#   scripts/format.sh          rewrite the files in place
#   scripts/format.sh --check  change nothing; list the files that differ and fail if any do
set -euo pipefail
cd "$(dirname "$0")/.."

mode="${1:-}"
mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.hpp')

if [ "$mode" = "--check" ]; then
  differ=()
  for file in "${files[@]}"; do
    if ! clang-format --dry-run --Werror "$file" >/dev/null 2>&1; then
      differ+=("$file")
    fi
  done
  if [ ${#differ[@]} -ne 0 ]; then
    printf 'not formatted: %s\n' "${differ[@]}" >&2
    echo "error: ${#differ[@]} file(s) differ from .clang-format; run scripts/format.sh" >&2
    exit 1
  fi
  exit 0
fi

clang-format -i "${files[@]}"
