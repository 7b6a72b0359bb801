#!/usr/bin/env bash
# Seeds for the fuzzers from the example projects: three steering bytes (a .MAK or a .VBP, no
# fault), then the project file and the files it lists, separated by "#--" lines; the fifth file
# is the first form's binary companion.
set -euo pipefail
examples="$1"
out="$2"
mkdir -p "$out/project" "$out/conversion" "$out/site" "$out/picture"
forms="$(dirname "$0")/../tests/browser/fixtures/forms/vb6"
sep=$'\n#--\n'
seed() {  # name, flags, project text, files...
  local name="$1" flags="$2" project="$3"; shift 3
  { printf "$flags\\x00\\x00"; printf '%s' "$project"; for f in "$@"; do printf '%s' "$sep"; cat "$f"; done; } >"$out/$name"
}
seed project/vb3 '\x01' "$(cat "$examples/vb3/STOCK.MAK")" "$examples/vb3/STOCK.FRM" "$examples/vb3/itemedit.frm"
seed project/vb4 '\x00' "$(cat "$examples/vb4/Orders.vbp")" "$examples/vb4/frmMain.frm" "$examples/vb4/CUSTOMER.FRM"
seed conversion/vb3 '\x01' $'A.FRM\r\nB.BAS\r\nC.FRM\r\nD.BAS\r\n' \
  "$examples/vb3/STOCK.FRM" "$examples/vb3/DBUTIL.BAS" "$examples/vb3/REORDER.FRM" "$examples/vb3/STOCKGLB.BAS"
seed conversion/vb4 '\x00' $'Form=A.frm\r\nModule=Util; B.bas\r\nForm=C.frm\r\nModule=D.bas\r\n' \
  "$examples/vb4/frmMain.frm" "$examples/vb4/Globals.bas" "$examples/vb4/OrdEdit.frm" "$examples/vb4/Pricing.bas"
seed site/vb3 '\x01' $'A.frm\r\nB.bas\r\nC.frm\r\nD.bas\r\n' \
  "$examples/vb3/STOCK.FRM" "$examples/vb3/DBUTIL.BAS" "$examples/vb3/REORDER.FRM" "$examples/vb3/STOCKGLB.BAS"
seed site/vb4 '\x00' $'Form=A.frm\r\nModule=Util; B.bas\r\nForm=C.frm\r\nModule=D.bas\r\n' \
  "$examples/vb4/frmMain.frm" "$examples/vb4/Globals.bas" "$examples/vb4/OrdEdit.frm" "$examples/vb4/Pricing.bas"
seed site/sjis '\x00' $'Form=A.frm\r\nModule=B.bas\r\n' "$examples/sjis/"*.frm "$examples/sjis/"*.bas
empty=$(mktemp)
trap 'rm -f "$empty"' EXIT
seed site/pictures '\x00' $'Form=A.frm\r\n' <(sed 's/frmMetafiles\.frx/A.frx/g' "$forms/frmMetafiles.frm") \
  "$empty" "$empty" "$empty" "$forms/frmMetafiles.frx"
