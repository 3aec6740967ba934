#!/usr/bin/env bash
# Sets up and runs every suite headless on a private Xvfb server, each a CMake
# workflow (configure, build, test; CMakePresets.json): the ThreadSanitizer
# build of the tests labelled "threads", the address/undefined-sanitizer
# build of the whole suite, the fuzzers for a time sized by the machine, and
# last the release build of the whole suite (the long run at full length and
# valgrind's memcheck run included) with, side by side, the Windows build
# under Wine, and then the web build in headless Chromium (tools/test-web.sh);
# beside them all, the math library built for other processors
# (tools/cross-math.sh).
# Builds and CTest use every core; the first suite that fails ends the run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash tools/setup.sh
bash tools/setup-windows.sh
bash tools/setup-evidence.sh
bash tools/setup-cross.sh

export CMAKE_BUILD_PARALLEL_LEVEL="$(nproc)" CTEST_PARALLEL_LEVEL="$(nproc)"
# The math library on other processors, beside the suites, in a session of
# its own so that nothing of it outlives this script.
mkdir -p build
setsid bash tools/cross-math.sh >build/cross-math.log 2>&1 &
cross=$!
trap 'kill -- -"$cross" 2>/dev/null || true' EXIT
for workflow in tsan asan fuzz release; do
  tools/with-xvfb.sh cmake --workflow --preset "$workflow"
done
bash tools/test-web.sh
wait "$cross" || { cat build/cross-math.log; echo "FAIL: tools/cross-math.sh" >&2; exit 1; }
tail -n 7 build/cross-math.log
