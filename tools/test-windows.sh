#!/usr/bin/env bash
# Builds the Windows program with mingw-w64 and runs its scenarios under Wine
# (tests/wine), each on a private Xvfb server, comparing its pictures with
# the Linux build's: the release preset's, configured and brought up to date
# here, or ORVANE_LINUX_BUILD's, whose orvane-demo and picture_check are only
# brought up to date. The math tests and the
# window and loop tests that use only Win32 are built for Windows too and run
# in the same Wine prefix.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
linux_build="$(realpath -m "${ORVANE_LINUX_BUILD:-build/release}")"

bash tools/build-windows.sh
bash tools/build-windows-deps.sh googletest
bash tools/setup.sh
if [ -z "${ORVANE_LINUX_BUILD:-}" ]; then
  cmake --preset release >/dev/null
fi
cmake --build "$linux_build" --target orvane-demo picture_check

tests=build/windows-cross-tests
cmake -S tests/wine -B "$tests" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/x86_64-w64-mingw32.cmake" \
  -DORVANE_WARNINGS_AS_ERRORS=ON -DORVANE_LINUX_DEMO="$linux_build/bin/orvane-demo" \
  -DORVANE_PICTURE_CHECK="$linux_build/bin/picture_check" >/dev/null
cmake --build "$tests"
ctest --test-dir "$tests" --output-on-failure
