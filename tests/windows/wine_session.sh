#!/usr/bin/env bash
# One scripted session of a Windows program under Wine and the same session
# of the Linux program of the same code page. They must leave the same screen
# bytes (CR LF line ends on Windows), the same report file and the same exit
# status.
# Usage: wine_session.sh SCENARIO LINUX_PROGRAM WINDOWS_PROGRAM EMULATOR...
# SCENARIO: session (a calculation, a report, exit), input_ends (several
# designs, then standard input ends inside the dialogue), report_fails
# (rezultat.txt is a directory), many_designs (400 designs across the input
# limits, every screen compared).
set -uo pipefail

scenario=$1
# Each program runs in a directory of its own.
linux_program=$(realpath "$2") windows_program=$(realpath "$3") || exit 2
shift 3
emulator=("$@")

work=$(mktemp -d "$PWD/wine-run.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
mkdir "$work/linux" "$work/windows"

failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

# Ends every line in CR LF; an unfinished last line (a prompt) stays as it is.
to_crlf() { LC_ALL=C sed -z 's/\n/\r\n/g'; }

# run DIR INPUT COMMAND...: feeds INPUT through a pipe, with DIR as working
# directory; the screen goes to DIR/screen. Prints the exit status.
run() {
  local dir=$1 input=$2
  shift 2
  (cd "$dir" && printf '%s' "$input" | timeout -k 5 60 "$@" >screen 2>stderr)
  echo $?
}

calculation=(7 2000 50 12 3 200 200 100)
case $scenario in
  session)
    # Lines typed on Windows end in CR LF.
    lines=("${calculation[@]}" 3 5)
    printf -v linux_input "%s\n" "${lines[@]}"
    printf -v windows_input "%s\r\n" "${lines[@]}"
    expected=0
    ;;
  input_ends)
    # Designs across the input limits (menu choices 1, 2 and 4 do not pause),
    # a value out of its limits, a decimal comma; then the input ends in the
    # middle of the dialogue, on a line with no line end.
    lines=("${calculation[@]}" 1 0.1 1 60 2 35 1
           4 75 28,5 50 1.5 5 5.5 1000 1000 25000
           4 1.8 100000 0.1 30 20 40 26 1
           2)
    printf -v linux_input "%s\n" "${lines[@]}"
    linux_input+=12
    windows_input=$linux_input
    expected=1
    ;;
  many_designs)
    # 400 seeded designs across the input limits, each typed through menu
    # choice 4, then choice 5: every figure of every screen must match, so
    # the two C libraries' last-bit differences never reach a shown digit.
    # A design that breaks a limit is asked for again in both programs alike.
    lines=("${calculation[@]}")
    mapfile -t -O ${#lines[@]} lines < <(awk 'BEGIN {
      x = 12345
      for (i = 0; i < 400; i++) {
        for (j = 0; j < 9; j++) { x = (x * 48271) % 2147483647; u[j] = x / 2147483647 }
        ratio = exp(log(2.6) + u[1] * log(30000))
        rload = exp(log(0.1) + u[2] * log(100000 / ratio / 0.1))
        qn2 = 0.5 + u[4] * (sqrt(ratio - 1) - 0.51)
        printf "4\n%.6g\n%.6g\n%.6g\n%.5g\n%.5g\n%.5g\n%.5g\n%.5g\n", \
          exp(log(0.1) + u[0] * log(600)), rload * ratio, rload, 1 + 34 * u[3], qn2,
          30 + 970 * u[5], 30 + 970 * u[6], exp(u[7] * log(25000))
      }
      print 5 }')
    printf -v linux_input "%s\n" "${lines[@]}"
    printf -v windows_input "%s\r\n" "${lines[@]}"
    expected=0
    ;;
  report_fails)
    lines=("${calculation[@]}" 3)
    printf -v linux_input "%s\n" "${lines[@]}"
    windows_input=$linux_input
    mkdir "$work/linux/rezultat.txt" "$work/windows/rezultat.txt"
    expected=2
    ;;
  *)
    echo "unknown scenario: $scenario" >&2
    exit 2
    ;;
esac

linux_status=$(run "$work/linux" "$linux_input" "$linux_program")
windows_status=$(run "$work/windows" "$windows_input" "${emulator[@]}" "$windows_program")

[ "$linux_status" = "$expected" ] || fail "Linux program: exit status $linux_status, expected $expected"
[ "$windows_status" = "$expected" ] || fail "Windows program: exit status $windows_status, expected $expected"

# Piped output holds no clearing at all: no form feed from "cls", no escape
# sequence.
if [ -n "$(LC_ALL=C tr -d -c '\f\033' <"$work/windows/screen")" ]; then
  fail "Windows screen holds a form feed or an escape character"
fi

expected_screen=$(to_crlf <"$work/linux/screen" | cat -A)
windows_screen=$(cat -A "$work/windows/screen")
if [ "$scenario" = report_fails ]; then
  # The operating system's reason for the failure is its own on each side.
  strip_reason() { LC_ALL=C sed 's/\(rezultat\.txt: \)[^\r]*/\1/'; }
  echo "Linux reason: $(LC_ALL=C grep -a -o 'rezultat\.txt: .*' "$work/linux/screen")"
  echo "Windows reason: $(LC_ALL=C grep -a -o 'rezultat\.txt: .*' "$work/windows/screen")"
  expected_screen=$(to_crlf <"$work/linux/screen" | strip_reason | cat -A)
  windows_screen=$(strip_reason <"$work/windows/screen" | cat -A)
fi
if [ "$windows_screen" != "$expected_screen" ]; then
  fail "screens differ (Linux with CR LF, then Windows):"
  diff <(echo "$expected_screen") <(echo "$windows_screen") | head -n 20 >&2
fi

if [ "$scenario" = many_designs ]; then
  screens=$(LC_ALL=C grep -a -c 'S22' "$work/linux/screen")
  echo "$screens results screens compared"
  [ "$screens" -ge 300 ] || fail "only $screens results screens; the designs do not reach the calculation"
fi

# The two runs may fall on either side of midnight: the reports are compared
# with their dates masked, and each date must have the form YYYYMMDD.
mask_date() { LC_ALL=C sed 's/\(Дата: \)[0-9]\{8\}/\1YYYYMMDD/' "$1"; }
dated() { LC_ALL=C grep -a -q 'Дата: [0-9]\{8\} ' "$1"; }

if [ "$scenario" = session ]; then
  if [ ! -s "$work/windows/rezultat.txt" ]; then
    fail "Windows program wrote no report"
  elif ! dated "$work/linux/rezultat.txt" || ! dated "$work/windows/rezultat.txt"; then
    fail "a report has no date"
  elif ! cmp <(mask_date "$work/linux/rezultat.txt") <(mask_date "$work/windows/rezultat.txt") >&2; then
    fail "report files differ"
  elif LC_ALL=C grep -q -v $'\r$' "$work/windows/rezultat.txt"; then
    fail "a report line does not end in CR LF"
  fi
else
  [ -f "$work/windows/rezultat.txt" ] && fail "Windows program wrote a report"
fi

if [ "$failed" != 0 ]; then
  echo "Windows program's standard error:" >&2
  cat "$work/windows/stderr" >&2
fi
exit "$failed"
