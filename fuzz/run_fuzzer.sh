#!/usr/bin/env bash
# run_fuzzer.sh FUZZER SEEDS WORK: runs a libFuzzer target from the seed
# corpus SEEDS for a bounded time. New inputs go to WORK/corpus, never into
# the repository; a failing input to WORK/crashes. The time is
# ORVANE_FUZZ_SECONDS if set, else sized by the machine: 10 s a core, at
# most 60 s. ORVANE_FUZZ_RUNS, if set, also bounds the runs (whichever ends
# first). The exit code is the fuzzer's: non-zero on a crash, leak,
# sanitizer report or timeout.
set -euo pipefail
fuzzer="$1"
seeds="$2"
work="$3"
cores="$(nproc)"
seconds="${ORVANE_FUZZ_SECONDS:-$((cores * 10 < 60 ? cores * 10 : 60))}"
mkdir -p "$work/corpus" "$work/crashes"
echo "$(basename "$fuzzer"): $seconds s${ORVANE_FUZZ_RUNS:+ or $ORVANE_FUZZ_RUNS runs}"
exec "$fuzzer" "$work/corpus" "$seeds" -max_total_time="$seconds" ${ORVANE_FUZZ_RUNS:+-runs="$ORVANE_FUZZ_RUNS"} \
  -max_len=8200 -timeout=30 -rss_limit_mb=4096 -artifact_prefix="$work/crashes/" -print_final_stats=1
