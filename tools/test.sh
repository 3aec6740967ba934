#!/usr/bin/env bash
# Sets up and runs every suite headless on a private Xvfb server, each a CMake
# workflow (configure, build, test; CMakePresets.json): the ThreadSanitizer
# build of the tests labelled "threads", the address/undefined-sanitizer
# build of the whole suite, the fuzzers for a time sized by the machine, and
# last the release build of the whole suite (the long run at full length and
# valgrind's memcheck run included) with, side by side, the Windows build
# under Wine and the web build in headless Chromium and Firefox ESR
# (tools/test-web.sh);
# beside them all, the math library built for other processors
# (tools/cross-math.sh).
# Builds and CTest use every core; the first suite that fails ends the run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

# timed NAME COMMAND...: runs COMMAND and says how long NAME took.
timed() {
  local name="$1" start=$SECONDS status=0
  shift
  "$@" || status=$?
  echo "==== $name: $((SECONDS - start)) s"
  return "$status"
}

timed installs bash -c 'bash tools/setup.sh && bash tools/setup-windows.sh && bash tools/setup-evidence.sh && bash tools/setup-cross.sh'

export CMAKE_BUILD_PARALLEL_LEVEL="$(nproc)" CTEST_PARALLEL_LEVEL="$(nproc)"
# The math library on other processors, beside the suites, in a session of
# its own so that nothing of it outlives this script; so also the web stage.
mkdir -p build
setsid bash tools/cross-math.sh >build/cross-math.log 2>&1 &
cross=$!
web=""
trap 'kill -- -"$cross" 2>/dev/null || true; [ -z "$web" ] || kill -- -"$web" 2>/dev/null || true' EXIT
for workflow in tsan asan fuzz; do
  timed "$workflow" tools/with-xvfb.sh cmake --workflow --preset "$workflow"
done
# The release workflow's steps one by one: once its build is done, the web
# build and its browser tests run beside its tests, whose valgrind and Wine
# runs leave most cores idle for minutes. The web stage builds with half the
# cores; its output is shown when it ends (build/test-web.log).
timed "release build" bash -c 'cmake --preset release && cmake --build --preset release'
web_start=$SECONDS
CMAKE_BUILD_PARALLEL_LEVEL="$(((CMAKE_BUILD_PARALLEL_LEVEL + 1) / 2))" setsid bash tools/test-web.sh >build/test-web.log 2>&1 &
web=$!
timed "release tests" tools/with-xvfb.sh ctest --preset ci
web_status=0
wait "$web" || web_status=$?
web=""
echo "==== web, beside the release tests: $((SECONDS - web_start)) s"
echo "---- web stage (tools/test-web.sh) ----"
cat build/test-web.log
[ "$web_status" = 0 ] || exit "$web_status"
wait "$cross" || { cat build/cross-math.log; echo "FAIL: tools/cross-math.sh" >&2; exit 1; }
tail -n 7 build/cross-math.log
echo "==== total: $SECONDS s"
