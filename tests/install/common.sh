# Sourced by the install and package tests: failing, skipping, a scratch directory, and the
# check that an installed pellorin works.
set -euo pipefail

SOURCE_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
failures=0

# CTest reads exit status 77 as "skipped".
skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
finish() { [[ $failures == 0 ]] || { echo "$failures check(s) failed" >&2; exit 1; }; }
need() { command -v "$1" >/dev/null || skip "$1 is not installed (package $2)"; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The program prints its version and converts the example project completely.
check_program() {
    local program=$1 version=$2 out=$scratch/pages
    [[ -x $program ]] || { fail "$program is not an executable file"; return; }
    local shown
    shown=$("$program" --version) || fail "$program --version exits with status $?"
    [[ $shown == "pellorin $version" ]] || fail "$program --version prints '$shown', not 'pellorin $version'"
    local status=0
    "$program" "$SOURCE_DIR/examples/vb4/Orders.vbp" "$out" >"$scratch/convert.log" 2>&1 || status=$?
    [[ $status == 0 ]] || fail "$program converts the example with exit status $status: $(cat "$scratch/convert.log")"
    [[ -s $out/0.htm ]] || fail "$program wrote no index page $out/0.htm"
}
