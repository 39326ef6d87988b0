# The start of a test script that runs one built program: sourced with the
# program as $1. Leaves its absolute path in $program, makes a scratch
# working directory (removed on exit) the current one, so that nothing the
# program writes lands in the source tree, and defines fail, which reports a
# failure and counts it in $failures.
program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
