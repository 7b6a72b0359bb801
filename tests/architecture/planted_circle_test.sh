#!/usr/bin/env bash
# The cycle check finds the circle planted in planted_circle/ (alpha -> beta -> gamma -> alpha).
set -uo pipefail
here=$(dirname "$0")
out=$("$here/folder_cycles.sh" "$here/planted_circle/src" 2>&1)
status=$?
[ "$status" -eq 1 ] || { echo "expected exit 1, got $status: $out"; exit 1; }
for folder in alpha beta gamma; do
  grep -qx "$folder" <<<"$(sed -n '2,$p' <<<"$out")" || { echo "the circle's $folder is not named: $out"; exit 1; }
done
echo "found: $(tr '\n' ' ' <<<"$out")"
