#!/usr/bin/env bash
# Unpacks Debian packages with dpkg-deb -x and runs the program from them.
# Usage: package_test.sh DEB...          the packages `make deb` built
#        package_test.sh --cpack BUILD   packs the build tree BUILD first (with $CPACK)
source "$(dirname "$0")/common.sh"
need dpkg-deb dpkg
expected=(pellorin)
if [[ $1 == --cpack ]]; then
    need dpkg-shlibdeps dpkg-dev
    [[ ! -x $2/pellorin-gui ]] || expected+=(pellorin-gui)
    "${CPACK:-cpack}" --config "$2/CPackConfig.cmake" -B "$scratch/packages" >"$scratch/cpack.log" 2>&1 ||
        { cat "$scratch/cpack.log" >&2; exit 1; }
    set -- "$scratch"/packages/*.deb
fi

field() { dpkg-deb -f "$deb" "$1"; }
packages=()
for deb in "$@"; do
    package=$(field Package)
    packages+=("$package")
    root=$scratch/$package
    dpkg-deb -x "$deb" "$root"
    [[ -f $root/usr/share/doc/$package/copyright ]] || fail "$package has no copyright file"
    [[ -f $root/usr/share/doc/$package/changelog.gz ]] || fail "$package has no changelog"
    [[ $(field Depends) == *libc6* ]] || fail "$package: Depends '$(field Depends)' lacks the shared libraries"
    for program in "$root"/usr/bin/*; do
        ! ldd "$program" | grep 'not found' || fail "$program needs libraries that are not installed"
    done
    case $package in
        pellorin) check_program "$root/usr/bin/pellorin" "$(field Version)" ;;
        pellorin-gui)
            [[ $(field Depends) == *libqt6widgets6* ]] || fail "pellorin-gui does not depend on Qt 6 Widgets"
            # Still showing its window after a second, it is stopped by timeout (status 124).
            status=0
            QT_QPA_PLATFORM=offscreen timeout 1 "$root/usr/bin/pellorin-gui" >/dev/null 2>&1 || status=$?
            [[ $status == 124 ]] || fail "pellorin-gui ended with status $status instead of showing its window" ;;
        *) fail "$deb holds an unexpected package $package" ;;
    esac
done
for package in "${expected[@]}"; do
    [[ " ${packages[*]} " == *" $package "* ]] || fail "no package $package was built"
done
finish
