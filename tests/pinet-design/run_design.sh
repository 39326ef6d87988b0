#!/usr/bin/env bash
# The built pinet-design: exit statuses, nothing on standard output for a
# refused command line, the formats as bytes, and no progress bar when
# standard error is not a terminal.
#
# Usage: run_design.sh <pinet-design>
set -u

. "$(dirname "$0")/../support/script_prologue.sh"

# Everything but the frequency and the power of one design.
rest="--rin 2000 --rload 50 --qn1 12 --qn2 3 --q01 200 --q02 200"

# Runs the program; the status is in $status, the output in out.txt and
# err.txt. The language is set here, whatever the machine's: English unless
# a case sets its own variables through env.
run() {
  timeout 60 env -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 "$program" "$@" >out.txt 2>err.txt
  status=$?
}

# expect STATUS OUT ERR ARGS...: OUT and ERR are "empty" or "some".
expect() {
  local want=$1 out=$2 err=$3
  shift 3
  run "$@"
  [ "$status" -eq "$want" ] || fail "$*: status $status, expected $want"
  if [ "$out" = empty ]; then
    [ ! -s out.txt ] || fail "$*: standard output is not empty"
  else
    [ -s out.txt ] || fail "$*: standard output is empty"
  fi
  if [ "$err" = empty ]; then
    [ ! -s err.txt ] || fail "$*: standard error is not empty: $(head -c 300 err.txt)"
  else
    [ -s err.txt ] || fail "$*: standard error is empty"
  fi
}

expect 0 some empty --help
expect 0 some empty --version
expect 0 some empty --freq 7.1 $rest --pin 100
expect 2 empty some --freq 7.1 $rest --pin 100 --bogus
expect 2 empty some --freq 7.1
expect 2 empty some --freq 70 $rest --pin 100
expect 2 empty some --freq 7,x $rest --pin 100
expect 2 empty some --freq 0.1:60:0.00001 $rest --pin 100
expect 0 some some --freq 7.1,70 $rest --pin 100 --skip-invalid

# An export that cannot be written: the run fails before printing anything.
expect 2 empty some --freq 7.1 $rest --pin 100 --spice missing/x.cir
expect 2 empty some --freq 7.1 $rest --pin 100 --spice a --touchstone ./a
[ ! -e a ] || fail "a refused run wrote a file"
# - is standard output: the export in place of the results.
run --freq 7.1 $rest --pin 100 --touchstone -
head -n 1 out.txt | grep -q '^!' || fail "--touchstone -: not the Touchstone text on standard output"
[ ! -e ./- ] || fail "--touchstone -: wrote a file named -"
# Standard output by another name is standard output too: written in place,
# through a pipe or into the file it is redirected to, never replaced.
[ -e /dev/stdout ] && {
  "$program" --freq 7.1 $rest --pin 100 --spice /dev/stdout --lang en | cat >piped.txt
  head -n 1 piped.txt | grep -q '^\* pinet' || fail "--spice /dev/stdout through a pipe: no netlist"
  "$program" --freq 7.1 $rest --pin 100 --spice /dev/stdout --format json --lang en >redirected.txt
  head -n 1 redirected.txt | grep -q '^\* pinet' || fail "--spice /dev/stdout into a file: not the netlist"
  expect 2 empty some --freq 7.1 $rest --pin 100 --spice - --sheet /dev/stdout
}

# The language of the environment: the first set of LC_ALL, LC_MESSAGES,
# LANG; numbers keep their decimal point in every one.
language_of() {
  timeout 60 env -u LC_ALL -u LC_MESSAGES -u LANG "$@" "$program" --freq 70 $rest --pin 100 \
    2>&1 >/dev/null | cut -d' ' -f1
}
[ "$(language_of LANG=ru_RU.UTF-8)" = "расчет" ] || fail "LANG=ru_RU.UTF-8: not Russian"
[ "$(language_of LC_MESSAGES=ru_RU.UTF-8 LANG=C)" = "расчет" ] || fail "LC_MESSAGES: not Russian"
[ "$(language_of LC_ALL=C LANG=ru_RU.UTF-8)" = "design" ] || fail "LC_ALL=C: not English"
[ "$(language_of)" = "design" ] || fail "no locale: not English"
LC_ALL=ru_RU.UTF-8 timeout 60 "$program" --freq 7.1 $rest --pin 100 --format csv >out.txt
grep -q '^7.1,' out.txt || fail "a Russian locale changed the decimal point"

# JSON: an array of the objects that JSON lines writes one a line.
run --freq 3.6,7.1 $rest --pin 100 --format json
sed '1d;$d;s/,$//' out.txt >array_items.txt
run --freq 3.6,7.1 $rest --pin 100 --format jsonl
cmp -s array_items.txt out.txt || fail "json and jsonl differ"
[ "$(wc -l <out.txt)" -eq 2 ] || fail "jsonl: not one line per design"

# CSV: CR LF at every line end.
run --freq 3.6,7.1 $rest --pin 100 --format csv
[ "$(wc -l <out.txt)" -eq 3 ] || fail "csv: not a header and a row per design"
[ "$(grep -c $'\r$' out.txt)" -eq 3 ] || fail "csv: lines do not end in CR LF"

# A long run into a file: no bar.
expect 0 some empty --freq 0.1 $rest --pin 1:400:1 --format jsonl

# The optimiser: 0 when a pair meets the limits; 3, the closest design on
# standard output and the shortfalls on standard error, when none does; 2,
# nothing on standard output, for its limits without --optimise.
unchosen="--rin 2000 --rload 50 --q01 200 --q02 200 --pin 100"
expect 0 some empty --freq 7 $unchosen --optimise --min-kf2 40
expect 3 some some --freq 7 $unchosen --optimise --min-kf2 70 --format csv
grep -q 'no pair of Qs meets these limits' err.txt || fail "exit 3: no reason on standard error"
[ "$(grep -c $'\r$' out.txt)" -eq 2 ] || fail "exit 3: not the closest design in CSV"
expect 2 empty some --freq 7 $rest --pin 100 --min-kf2 40

# Standard output that cannot be written: exit 2 and a message naming it,
# whatever the output, the export sent there included.
for format in table csv; do
  timeout 60 "$program" --freq 7.1 $rest --pin 100 --lang en --format $format >/dev/full 2>err.txt
  status=$?
  [ "$status" -eq 2 ] || fail "$format to /dev/full: status $status, expected 2"
  grep -q '^cannot write standard output: ' err.txt || fail "$format to /dev/full: $(cat err.txt)"
done
timeout 60 "$program" --freq 7.1 $rest --pin 100 --lang en --spice - >/dev/full 2>err.txt
[ $? -eq 2 ] || fail "--spice - to /dev/full: not status 2"
timeout 60 "$program" --freq 7.1 $rest --pin 100 --lang en >&- 2>err.txt
[ $? -eq 2 ] || fail "closed standard output: not status 2"
grep -q '^cannot write standard output' err.txt || fail "closed standard output: $(cat err.txt)"
# A reader gone with SIGPIPE ignored: the run of a million designs stops at
# once (all of it would take minutes) with status 2.
(
  trap '' PIPE
  timeout 20 "$program" --freq 1:30:0.001 $rest --pin 1:30:1 --lang en --format csv \
    2>err.txt | head -c 10 >/dev/null
  echo "${PIPESTATUS[0]}" >pipe_status.txt
)
[ "$(cat pipe_status.txt)" = 2 ] || fail "broken pipe: status $(cat pipe_status.txt), expected 2"
grep -q '^cannot write standard output: ' err.txt || fail "broken pipe: $(cat err.txt)"

if [ "$failures" -ne 0 ]; then
  echo "$failures failures for $program" >&2
  exit 1
fi
echo "ok: $program"
