#!/usr/bin/env bash
# The installed manual pages render without a warning, and pellorin(1) documents every option
# that `pellorin --help` names.
# Usage: man_pages_test.sh ROOT
source "$(dirname "$0")/common.sh"
need man man-db
root=$1
pages=$root/usr/local/share/man/man1

for page in "$pages"/*.1.gz; do
    name=$(basename "$page" .1.gz)
    status=0
    MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -P cat -l "$page" >"$scratch/$name.txt" 2>"$scratch/$name.err" || status=$?
    [[ $status == 0 ]] || fail "man -l $page exits with status $status"
    [[ ! -s $scratch/$name.err ]] || fail "man -l $page warns: $(cat "$scratch/$name.err")"
    grep -q '^NAME$' "$scratch/$name.txt" || fail "$page renders without a NAME section"
    grep -Eq "^ +$name +- " "$scratch/$name.txt" || fail "the NAME section of $page does not name $name"
done

"$root/usr/local/bin/pellorin" --help >"$scratch/help.txt"
for option in $(grep -o -- '--[a-z][a-z-]*' "$scratch/help.txt" | sort -u); do
    grep -Eq -- "^ *(-[a-z], )?$option\\b" "$scratch/pellorin.txt" || fail "pellorin(1) does not describe $option, which --help names"
done
finish
