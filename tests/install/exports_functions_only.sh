#!/usr/bin/env bash
# exports_functions_only.sh LIBRARY
# The shared math library exports functions and no data: no variables, no
# thread-local stores, no tables, as a Windows DLL built from the same code
# could not export them either.
set -uo pipefail
library="$1"

symbols="$(nm -D --defined-only -C "$library")" || { echo "FAIL: nm cannot read $library" >&2; exit 1; }
data="$(awk '$2 !~ /^[TWi]$/' <<<"$symbols")"
if [ -n "$data" ]; then
  echo "FAIL: $library exports data:" >&2
  echo "$data" >&2
  exit 1
fi
echo "$(wc -l <<<"$symbols") exported symbols, all functions"
