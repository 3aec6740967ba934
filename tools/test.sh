#!/usr/bin/env bash
# Sets up, builds and runs every test headless, on a private Xvfb server:
# the release build, then the address/undefined sanitizer build, then the
# thread sanitizer build of the tests labelled "threads".
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"

bash "$root/tools/setup.sh"
cd "$root"

for preset in tsan asan release; do
  cmake --preset "$preset" >/dev/null
  cmake --build "build/$preset" -j "$jobs"
done

tools/with-xvfb.sh ctest --preset tsan -j "$jobs"
tools/with-xvfb.sh ctest --preset asan -j "$jobs"
tools/with-xvfb.sh ctest --preset release -j "$jobs"
