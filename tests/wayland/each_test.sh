#!/usr/bin/env bash
# Runs every test of a GoogleTest program in a process of its own, as CTest
# does on X11, all on the one compositor of tools/with-weston.sh.
#   each_test.sh TESTS [FILTER]
# FILTER: a --gtest_filter pattern of the tests that apply (default: all).
set -uo pipefail
tests="$1"
filter="${2:-*}"
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
failed=()
count=0
while read -r name; do
  count=$((count + 1))
  "$tests" --gtest_filter="$name" >"$logs/$count" 2>&1 || failed+=("$count $name")
  grep -q '^\[  SKIPPED \]' "$logs/$count" && echo "skipped in part: $name: $(grep -A1 ': Skipped$' "$logs/$count" | tail -n 1)"
done < <("$tests" --gtest_list_tests --gtest_filter="$filter" | awk '/^[^ ]/ { suite = $1 } /^  / { print suite $1 }')
[ "$count" -gt 0 ] || { echo "FAIL: $tests lists no tests" >&2; exit 1; }
for entry in "${failed[@]}"; do
  echo "FAIL: ${entry#* }" >&2
  cat "$logs/${entry%% *}" >&2
done
[ ${#failed[@]} -eq 0 ] || exit 1
echo "$count tests of $(basename "$tests") passed, each in its own process"
