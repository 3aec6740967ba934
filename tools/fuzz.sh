#!/usr/bin/env bash
# Builds the libFuzzer targets (preset fuzz, build/evidence-fuzz) and runs
# them through CTest for a bounded time each (fuzz/run_fuzzer.sh), from the
# seed corpus in fuzz/corpus.
#
#   tools/fuzz.sh [SECONDS] [TARGET...]        default: sized by the machine, both targets
#   RUNS=10000000 tools/fuzz.sh 1800 math_fuzzer   (whichever ends first)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
if [ $# -gt 0 ]; then
  export ORVANE_FUZZ_SECONDS="$1"
  shift
fi
[ -n "${RUNS:-}" ] && export ORVANE_FUZZ_RUNS="$RUNS"
names=()
for target in "$@"; do
  names+=("${target%_fuzzer}")
done
filter=()
if [ ${#names[@]} -gt 0 ]; then
  filter=(-R "^fuzz\.($(IFS='|'; echo "${names[*]}"))\$")
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
ctest --preset fuzz "${filter[@]}"
