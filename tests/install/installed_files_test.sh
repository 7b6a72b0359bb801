#!/usr/bin/env bash
# The install puts exactly these files under the prefix: nothing missing, nothing stray.
# Usage: installed_files_test.sh ROOT WITH_WINDOW(0|1)
source "$(dirname "$0")/common.sh"
root=$1 with_window=$2
readme=$root/usr/local/share/doc/pellorin/README.md
# The pictures the README shows, each beside it where its link leads.
pictures=$(grep -o '](docs/[^)]*)' "$readme" | sed 's|^](|share/doc/pellorin/|; s/)$//' | sort -u)

expected=(
    bin/pellorin
    share/bash-completion/completions/pellorin
    share/doc/pellorin/README.md
    share/doc/pellorin/changelog.gz
    share/doc/pellorin/copyright
    share/man/man1/pellorin.1.gz
    $pictures
)
if [[ $with_window == 1 ]]; then
    expected+=(
        bin/pellorin-gui
        share/applications/pellorin.desktop
        share/doc/pellorin-gui/changelog.gz
        share/doc/pellorin-gui/copyright
        share/icons/hicolor/256x256/apps/pellorin.png
        share/icons/hicolor/48x48/apps/pellorin.png
        share/icons/hicolor/scalable/apps/pellorin.svg
        share/man/man1/pellorin-gui.1.gz
        share/mime/packages/pellorin.xml
    )
fi

differences=$(diff <(printf '%s\n' "${expected[@]}" | sort) \
                   <(cd "$root/usr/local" && find . ! -type d | sed 's|^\./||' | sort)) ||
    fail "installed files differ from the expected ones (< missing, > stray):"$'\n'"$differences"

[[ -n $pictures ]] || fail "the installed README shows no picture"
for page in "$root"/usr/local/share/man/man1/*.gz "$root"/usr/local/share/doc/*/changelog.gz; do
    # Byte 8 of a gzip header is 2 for the highest compression; bytes 4-7 hold the time, 0 when left out.
    header=$(od -An -tu1 -N9 "$page" | tr -s ' ')
    [[ $header == " 31 139 8 0 0 0 0 0 2" ]] || fail "$page is not gzip -9n output (header$header)"
done

for program in "$root"/usr/local/bin/*; do
    [[ $(stat -c %a "$program") == 755 ]] || fail "$program has mode $(stat -c %a "$program"), not 755"
done
finish
