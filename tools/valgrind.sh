#!/usr/bin/env bash
# valgrind's memcheck over a program run, with the suppressions for the
# system libraries (tests/reliability/valgrind.supp). Fails on any leak
# (definite, indirect or possible) or invalid access that is not
# suppressed. Needs a DISPLAY: run it inside tools/with-xvfb.sh.
#
#   cd build/release/bin && ../../../tools/with-xvfb.sh ../../../tools/valgrind.sh ./memcheck_run 1000
#
# The program opens its shader files from the working directory.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ $# -lt 1 ]; then
  echo "usage: $0 PROGRAM [ARGUMENTS...]" >&2
  exit 2
fi
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
status=0
valgrind --tool=memcheck --error-exitcode=99 \
  --leak-check=full --show-leak-kinds=definite,indirect,possible \
  --errors-for-leak-kinds=definite,indirect,possible \
  --track-origins=yes --num-callers=40 \
  --suppressions="$root/tests/reliability/valgrind.supp" \
  --gen-suppressions=all --log-file="$log" "$@" || status=$?
grep -E "ERROR SUMMARY|definitely lost|indirectly lost|possibly lost|suppressed:" "$log" || true
if [ "$status" -ne 0 ]; then
  cat "$log" >&2
  echo "memcheck failed (exit status $status)" >&2
fi
exit "$status"
