#!/usr/bin/env bash
# Fails when folders under SRC include each other, directly or around a circle. A folder is the
# directory that holds a file ("site/skeleton" apart from "site"); an include names the folder
# of its header by the part of its path before the last "/".
# usage: folder_cycles.sh SRC
set -euo pipefail
src=${1:?usage: folder_cycles.sh SRC}
cd "$src"
edges=$(find . -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
  xargs -0 awk '
    FNR == 1 { from = FILENAME; sub(/^\.\//, "", from); sub(/\/[^\/]*$/, "", from) }
    /^[ \t]*#[ \t]*include[ \t]*"/ {
      to = $0; sub(/^[^"]*"/, "", to); sub(/".*$/, "", to)
      if (to !~ /\//) next
      sub(/\/[^\/]*$/, "", to)
      if (to != from) print from, to
    }' | sort -u)
if ! order=$(printf '%s\n' "$edges" | tsort 2>&1 >/dev/null); then :; fi
if [ -n "$order" ]; then
  echo "folders that include each other:" >&2
  printf '%s\n' "$order" | sed -n 's/^tsort: //p' | sed '/input contains a loop/d' >&2
  exit 1
fi
echo "no two folders include each other ($(printf '%s\n' "$edges" | grep -c .) folder dependencies)"
