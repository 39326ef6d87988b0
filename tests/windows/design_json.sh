#!/usr/bin/env bash
# pinet-design for Windows under Wine and the Linux build of it: the same
# JSON for the same designs, and the same refusal. The keys, the text and
# the layout must be the same bytes; the numbers agree to 1e-9, relative:
# the two C libraries may round hypot and log10 differently in the last bit.
# Usage: design_json.sh LINUX_PROGRAM WINDOWS_PROGRAM EMULATOR...
set -uo pipefail

linux_program=$(realpath "$1") windows_program=$(realpath "$2") || exit 2
shift 2
emulator=("$@")

work=$(mktemp -d "$PWD/wine-design.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT

failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

# A coarse and a fine grid, Qn1 raised and not, the wider response range.
designs=(--freq 0.1,7.1,60 --rin 2000 --rload 50 --qn1 5,12 --qn2 3 --q01 200 --q02 200
  --pin 100 --format json)
timeout -k 5 60 "$linux_program" "${designs[@]}" >"$work/linux.json" 2>"$work/linux.err"
linux_status=$?
timeout -k 5 120 "${emulator[@]}" "$windows_program" "${designs[@]}" >"$work/windows.json" \
  2>"$work/windows.err"
windows_status=$?
[ "$linux_status" -eq 0 ] || fail "Linux program: status $linux_status"
[ "$windows_status" -eq 0 ] || fail "Windows program: status $windows_status"
[ -s "$work/linux.json" ] || fail "Linux program wrote nothing"
# One token a line: the punctuation of JSON ends a token.
tokens() { LC_ALL=C tr '{}[],:' '\n\n\n\n\n\n' <"$1"; }
number='^-?[0-9][0-9.eE+-]*$'
differences=$(paste -d ' ' <(tokens "$work/linux.json") <(tokens "$work/windows.json") |
  LC_ALL=C awk -v number="$number" '
    NF != 2 && $0 != " " { print "line " NR ": " $0; next }
    $1 ~ number && $2 ~ number {
      d = $1 - $2; if (d < 0) d = -d
      m = $1 < 0 ? -$1 : $1
      if (d > 1e-9 * m) print "line " NR ": " $1 " " $2
      next
    }
    $1 != $2 { print "line " NR ": " $1 " " $2 }')
[ "$(tokens "$work/linux.json" | wc -l)" -eq "$(tokens "$work/windows.json" | wc -l)" ] ||
  fail "the JSON has a different shape"
[ -z "$differences" ] || fail "the JSON differs: $(head -n 10 <<<"$differences")"

# A refused design: status 2 and nothing on standard output.
timeout -k 5 120 "${emulator[@]}" "$windows_program" --freq 70 --rin 2000 --rload 50 --qn1 12 \
  --qn2 3 --q01 200 --q02 200 --pin 100 >"$work/refused.out" 2>/dev/null
status=$?
[ "$status" -eq 2 ] || fail "refused design: status $status, expected 2"
[ ! -s "$work/refused.out" ] || fail "refused design: standard output is not empty"

[ "$failed" -eq 0 ] && echo "ok: pinet-design under Wine"
exit "$failed"
