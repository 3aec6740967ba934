#!/usr/bin/env bash
# Sets up and runs every suite headless on a private Xvfb server, each a CMake
# workflow (configure, build, test; CMakePresets.json): the ThreadSanitizer
# build of the tests labelled "threads", the address/undefined-sanitizer
# build of the whole suite, the fuzzers for a time sized by the machine, and
# last the release build of the whole suite (the long run at full length and
# valgrind's memcheck run included) with, side by side, the Windows build
# under Wine and the web build in headless Chromium (tools/test-web.sh).
# Builds and CTest use every core; the first suite that fails ends the run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash tools/setup.sh
bash tools/setup-windows.sh
bash tools/setup-evidence.sh

export CMAKE_BUILD_PARALLEL_LEVEL="$(nproc)" CTEST_PARALLEL_LEVEL="$(nproc)"
for workflow in tsan asan fuzz; do
  tools/with-xvfb.sh cmake --workflow --preset "$workflow"
done
# The release workflow's steps one by one: once its build is done, the web
# build and its browser tests run beside its tests, whose valgrind and Wine
# runs leave most cores idle for minutes. The web stage's output is shown
# when it ends; it builds with half the cores.
cmake --preset release
cmake --build --preset release
web_log="$(mktemp)"
CMAKE_BUILD_PARALLEL_LEVEL="$(((CMAKE_BUILD_PARALLEL_LEVEL + 1) / 2))" bash tools/test-web.sh >"$web_log" 2>&1 &
web=$!
trap 'kill "$web" 2>/dev/null; rm -f "$web_log"' EXIT
tools/with-xvfb.sh ctest --preset ci
web_status=0
wait "$web" || web_status=$?
echo "---- web stage (tools/test-web.sh) ----"
cat "$web_log"
exit "$web_status"
