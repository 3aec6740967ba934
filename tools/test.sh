#!/usr/bin/env bash
# Sets up, builds and runs every test headless, each suite on a private Xvfb
# server: the thread-sanitizer build of the tests labelled "threads", the
# address/undefined-sanitizer build of the whole suite, the two fuzzers for a
# minute each, the Windows build under Wine, and last the release build of
# the whole suite (with valgrind's memcheck run).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"

bash "$root/tools/setup.sh"
bash "$root/tools/setup-windows.sh"
bash "$root/tools/setup-evidence.sh"
cd "$root"

for preset in tsan asan release; do
  cmake --preset "$preset" >/dev/null
  cmake --build "build/$preset" -j "$jobs"
done

failed=()
tools/with-xvfb.sh ctest --preset tsan -j "$jobs" || failed+=(tsan)
tools/with-xvfb.sh ctest --preset asan -j "$jobs" || failed+=(asan)
tools/fuzz.sh 60 || failed+=(fuzz)
bash tools/test-windows.sh || failed+=(windows)
status=0
tools/with-xvfb.sh ctest --preset release -j "$jobs" || status=$?

if [ ${#failed[@]} -gt 0 ]; then
  echo "Failed suites: ${failed[*]}" >&2
  exit 1
fi
exit "$status"
