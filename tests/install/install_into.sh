#!/usr/bin/env bash
# Installs the build tree BUILD into the empty directory ROOT, as `make install DESTDIR=ROOT` does,
# with the cmake named by $CMAKE.
set -euo pipefail
build=$1 root=$2
rm -rf "$root"
DESTDIR=$root "${CMAKE:-cmake}" --install "$build" --prefix /usr/local >/dev/null
