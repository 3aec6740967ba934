#!/usr/bin/env bash
# Runs the fast suite of a built release tree ROUNDS times, each time with
# twice as many tests at once as this process may use cores (nproc, so
# `taskset -c 0-3 tools/stress-suite.sh 5` stresses four cores), beside a CPU
# hog that keeps every one of those cores busy. Then lists every test that
# failed at least once, with the rounds it failed in; each round's whole log
# (every test's output) is kept in OUT. Exits 1 if any test failed.
# The fast suite leaves out what is long by design: the Windows build under
# Wine, valgrind's and the long run's labels, and the source tarball's build.
#   stress-suite.sh ROUNDS [BUILD] [OUT]
# BUILD is build/release by default (configured and built already); OUT is
# BUILD/stress.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
rounds="${1:?usage: stress-suite.sh ROUNDS [BUILD] [OUT]}"
build="${2:-$root/build/release}"
out="${3:-$build/stress}"
cores="$(nproc)"
jobs=$((2 * cores))
[ -f "$build/CTestTestfile.cmake" ] || {
  echo "stress-suite.sh: no built tests in $build (cmake --workflow --preset release first)" >&2
  exit 1
}
rm -rf "$out"
mkdir -p "$out"

hogs=()
stop_hogs() {
  [ "${#hogs[@]}" -gt 0 ] && kill "${hogs[@]}" 2>/dev/null
  wait "${hogs[@]}" 2>/dev/null
}
trap stop_hogs EXIT
for _ in $(seq 1 "$cores"); do
  bash -c 'while :; do :; done' &
  hogs+=($!)
done

echo "stress-suite.sh: $rounds rounds of the fast suite, $jobs tests at once, $cores busy loops beside them, on $cores cores"
for round in $(seq 1 "$rounds"); do
  start=$SECONDS
  failed="$build/Testing/Temporary/LastTestsFailed.log"
  rm -f "$failed"
  "$root/tools/with-xvfb.sh" ctest --test-dir "$build" -j "$jobs" -LE '^(wine|valgrind|long)$' -E '^source\.tarball$' \
    >"$out/round-$round.summary" 2>&1
  cp "$build/Testing/Temporary/LastTest.log" "$out/round-$round.log"
  if [ -s "$failed" ]; then
    cut -d: -f2- "$failed" | sed "s/\$/ $round/" >>"$out/failures"
  fi
  echo "round $round: $(grep -E 'tests passed' "$out/round-$round.summary") ($((SECONDS - start)) s)"
done

if [ ! -s "$out/failures" ]; then
  echo "stress-suite.sh: no test failed in $rounds rounds; logs in $out"
  exit 0
fi
echo "stress-suite.sh: tests that failed at least once (name: rounds), logs in $out/round-N.log:"
awk '{ round = $NF; $NF = ""; sub(/ $/, ""); rounds[$0] = rounds[$0] " " round } END { for (t in rounds) print t ":" rounds[t] }' \
  "$out/failures" | sort
exit 1
