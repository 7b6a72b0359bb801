#!/usr/bin/env bash
# The installed desktop entry is valid, starts an installed program and names an installed icon.
# Usage: desktop_entry_test.sh ROOT
source "$(dirname "$0")/common.sh"
need desktop-file-validate desktop-file-utils
share=$1/usr/local/share
entry=$share/applications/pellorin.desktop

desktop-file-validate "$entry" >"$scratch/validate.txt" 2>&1 ||
    fail "desktop-file-validate refuses $entry: $(cat "$scratch/validate.txt")"
[[ ! -s $scratch/validate.txt ]] || fail "desktop-file-validate warns on $entry: $(cat "$scratch/validate.txt")"

value() { sed -n "s/^$1=//p" "$entry"; }
program=$(value Exec)
[[ -x $1/usr/local/bin/${program%% *} ]] || fail "Exec=$program is not an installed program"
[[ $program == "pellorin-gui %f" ]] || fail "Exec=$program does not pass the file opened (%f)"
# A file manager opens the project files with the window: each type is declared by the installed
# MIME package, and the three kinds of project file are among them.
mime=$share/mime/packages/pellorin.xml
for type in $(value MimeType | tr ';' ' '); do
    grep -q "<mime-type type=\"$type\">" "$mime" || fail "MimeType $type is not declared in $mime"
done
for glob in '*.vbp' '*.mak' '*.vbg'; do
    grep -qF "<glob pattern=\"$glob\"/>" "$mime" || fail "no MIME type of $mime has the glob $glob"
done
icon=$(value Icon)
[[ -f $share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "Icon=$icon has no scalable icon"
[[ -f $share/icons/hicolor/48x48/apps/$icon.png ]] || fail "Icon=$icon has no 48x48 icon"
finish
