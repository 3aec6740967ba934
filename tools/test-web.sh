#!/usr/bin/env bash
# Builds the web build and runs its tests (label web) in headless Chromium and
# in Firefox ESR (on a private Xvfb of its own): the packages, SDL2 and
# GoogleTest for emscripten (cached), the Linux build's picture_check that
# checks the pictures, then the workflow preset web.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
linux_build="$(realpath -m "${ORVANE_LINUX_BUILD:-build/release}")"

bash tools/setup-web.sh
bash tools/build-web-deps.sh sdl2 googletest
if [ -z "${ORVANE_LINUX_BUILD:-}" ] && [ ! -f "$linux_build/build.ninja" ]; then
  cmake --preset release >/dev/null
fi
cmake --build "$linux_build" --target picture_check
cmake --preset web -DORVANE_BUILD_TESTS=ON -DORVANE_PICTURE_CHECK="$linux_build/bin/picture_check" >/dev/null
cmake --workflow --preset web
