#!/usr/bin/env bash
# compile_refusal.sh CXX INCLUDE_DIR SOURCE MESSAGE COUNT [FLAG...]
# Compiles SOURCE, which includes the math library's headers from
# INCLUDE_DIR, with the FLAGs: the compiler must refuse, and its messages
# must contain MESSAGE COUNT times, once for each line of SOURCE it refuses.
set -uo pipefail
cxx="$1"
include_dir="$2"
source="$3"
message="$4"
count="$5"
shift 5

if output="$("$cxx" -std=c++17 "$@" -I"$include_dir" -c "$source" -o /dev/null 2>&1)"; then
  echo "FAIL: $source compiles with $*" >&2
  exit 1
fi
found="$(grep -cF -- "$message" <<<"$output")"
if [ "$found" -ne "$count" ]; then
  echo "$output" >&2
  echo "FAIL: the compiler refuses $source with $*, but says \"$message\" $found times, not $count" >&2
  exit 1
fi
echo "refused with $*:"
grep -F -- "$message" <<<"$output"
