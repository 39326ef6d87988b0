#!/usr/bin/env bash
# One built program fed through a pipe: its title in its own code page,
# status 0 after menu choice 5, and status 1 (never a hang) wherever the
# input ends before that.
#
# Usage: run_program.sh <program> <version>. The code page comes from the
# program's name: pinet866 writes code page 866, pinet1251 code page 1251,
# pinet UTF-8. The version is the project's, which the title shows.
set -u

# The programs append their report to the working directory, which the
# prologue makes a scratch one.
. "$(dirname "$0")/../support/script_prologue.sh"
case $(basename "$program" .exe) in
  pinet866) charset=CP866 ;;
  pinet1251) charset=CP1251 ;;
  *) charset=UTF-8 ;;
esac

# A whole design, then exit. No restart and no report on the way: those
# pause for real.
printf '7,1\n1000\n50\n10\n3\n200\n200\n100\n' >design.txt
{ cat design.txt; printf '5\n'; } >script.txt

printf ' %s\n' "Расчет ПL-контура (версия $2)" | iconv -f UTF-8 -t "$charset" >title.txt
printf ' %s\n' 'Ввод закончился, расчет прерван.' | iconv -f UTF-8 -t "$charset" >ended.txt

# Runs the program on the first $1 bytes of $2; the status is in $status and
# the output in out.txt.
run_prefix() {
  head -c "$1" "$2" | timeout 10 "$program" >out.txt 2>err.txt
  status=${PIPESTATUS[1]}
}

run_prefix "$(wc -c <script.txt)" script.txt
[ "$status" -eq 0 ] || fail "whole script: status $status, expected 0"
head -n 1 out.txt | cmp -s - title.txt || fail "title is not in $charset: $(head -n 1 out.txt | od -c | head -n 3)"
[ "$(tail -n 1 out.txt)" = ' 73!' ] || fail "whole script: last line is not ' 73!'"
[ ! -e rezultat.txt ] || fail "a report was written without choice 3"

# Every byte of the script up to the final choice: the input may end in the
# middle of a line too.
size=$(wc -c <design.txt)
for ((n = 0; n <= size; n++)); do
  run_prefix "$n" script.txt
  if [ "$status" -eq 124 ]; then
    fail "input ended after $n bytes: no end after 10 s"
    continue
  fi
  [ "$status" -eq 1 ] || fail "input ended after $n bytes: status $status, expected 1"
  tail -n 1 out.txt | cmp -s - ended.txt || fail "input ended after $n bytes: no closing message"
  head -n 1 out.txt | cmp -s - title.txt || fail "input ended after $n bytes: no title"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures failures for $program" >&2
  exit 1
fi
echo "ok: $program ($charset)"
