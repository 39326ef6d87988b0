#!/usr/bin/env bash
# Every command line of commands.txt run through the built pinet-design, its
# exit status, standard output, standard error and the files it wrote, all
# compared byte for byte with outputs.txt: whatever a user sees of the
# program stays as it is, unless outputs.txt is rewritten on purpose.
#
# Usage: compare_outputs.sh <pinet-design>            compare
#        compare_outputs.sh <pinet-design> --record   rewrite outputs.txt
set -u

here=$(realpath "$(dirname "$0")")
. "$here/../../support/script_prologue.sh"

B="--freq 7.1 --rin 2000 --rload 50 --qn1 12 --qn2 3 --q01 200 --q02 200 --pin 100"
U="--rin 2000 --rload 50 --q01 200 --q02 200 --pin 100"

# The optimiser's time, the one figure that differs between runs, as TIME:
# a JSON member, in CSV the last column, and the row of a chart.
mask_time() {
  sed -E 's/"seconds":[^,}]*/"seconds":TIME/g; s/^(Time, s|Время, с) .*/\1 TIME/' |
    awk '/^--- /{csv = 0} csv{sub(/,[^,]*\r$/, ",TIME\r")} /optimum\.seconds\r$/{csv = 1} {print}'
}

# One command line's record: the line, the status, both streams and every
# file left in the scratch folder, each under a heading of its own.
record() {
  local line=$1
  mkdir run && cd run || exit 1
  eval "set -- $line"
  timeout 120 env -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 "$program" "$@" >../out.txt 2>../err.txt
  local status=$?
  echo "=== $line"
  echo "--- status $status"
  echo "--- stdout"
  mask_time <../out.txt
  echo "--- stderr"
  cat ../err.txt
  local f
  for f in $(find . -type f | LC_ALL=C sort); do
    echo "--- file ${f#./}"
    cat "$f"
  done
  cd .. && rm -rf run
}

while IFS= read -r line; do
  case $line in '#'* | '') continue ;; esac
  record "$line"
done <"$here/commands.txt" >outputs.txt

if [ "${2:-}" = --record ]; then
  cp outputs.txt "$here/outputs.txt"
  echo "recorded $here/outputs.txt"
  exit 0
fi
[ -z "${PINET_OUTPUTS_KEEP:-}" ] || cp outputs.txt "$PINET_OUTPUTS_KEEP"
if ! cmp -s outputs.txt "$here/outputs.txt"; then
  diff "$here/outputs.txt" outputs.txt | head -n 60 >&2
  fail "the outputs differ from outputs.txt"
fi
if [ "$failures" -ne 0 ]; then exit 1; fi
echo "ok: $(grep -c '^=== ' outputs.txt) command lines as recorded"
