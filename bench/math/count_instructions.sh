#!/usr/bin/env bash
# count_instructions.sh BENCHMARK FILTER [PATTERN]: instructions per loop
# iteration of the benchmarks that FILTER selects, counted by callgrind. For
# each function whose name matches PATTERN (default: the benchmark bodies and
# the batch kernels) it prints its own instructions, its calls, the count of
# its most executed instruction (the iterations of its loop: calls of the
# benchmark body, vectors of a batch kernel), and the instructions per call
# and per iteration. Only the benchmarks
# that FILTER selects run, so one kernel path at a time can be told apart
# from the others, whose functions have the same names.
set -euo pipefail
benchmark="$1"
filter="$2"
pattern="${3:-_FUN|detail::.*Transform}"
profile="$(mktemp)"
trap 'rm -f "$profile"' EXIT
valgrind --tool=callgrind --dump-instr=yes --compress-pos=no --compress-strings=no \
  --callgrind-out-file="$profile" "$benchmark" --benchmark_filter="$filter" --benchmark_min_time=0.01 >/dev/null 2>&1
awk -v pattern="$pattern" '
  /^fn=/ { fn = substr($0, 4); next }
  /^cfn=/ { callee = substr($0, 5); next }
  /^calls=/ { split(substr($0, 7), count, " "); calls[callee] += count[1]; call = 1; next }
  /^0x/ {
    # The line after calls= is the cost of the call, not of the caller.
    if (call) { call = 0; next }
    self[fn] += $NF; at[fn, $1] += $NF
    if (at[fn, $1] > most[fn]) most[fn] = at[fn, $1]
  }
  END {
    printf "%13s %9s %9s %11s %9s  %s\n", "instructions", "calls", "per call", "iterations", "per iter.", "function"
    for (f in self) {
      if (f ~ pattern && most[f] > 0) {
        printf "%13d %9d %9.1f %11d %9.1f  %s\n", self[f], calls[f], calls[f] ? self[f] / calls[f] : 0, most[f],
          self[f] / most[f], f
      }
    }
  }' "$profile"
