#!/usr/bin/env bash
# build-web-deps.sh NAME...
# Builds libraries for the web build (WebAssembly, Debian's emscripten) from
# Debian's source packages into build/web-deps/NAME (or $ORVANE_WEB_DEPS/NAME):
#   sdl2        SDL2, static, with its Emscripten video driver and only the
#               subsystems the Win32 layer uses (video, events, timers),
#               optimised for size and without its optimised blitters and
#               RLE code (SDL_LEAN_AND_MEAN: surfaces, which the layer does
#               not draw with, go through SDL's one generic blitter)
#   googletest  GoogleTest, static and without threads, for the math tests
#               that run under node
# Debian's emscripten keeps its ports in a frozen cache it cannot build, so
# SDL2 comes from source. Finished builds are cached as the Windows ones are.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
deps="${ORVANE_WEB_DEPS:-$root/build/web-deps}"
# Debian's emscripten runs its tools on the system's node, which does not look
# in Debian's own module folder by itself.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

build_sdl2() {
  emcmake cmake -S "$1/src" -B "$1/build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_INSTALL_PREFIX="$2" \
    -DCMAKE_C_FLAGS=-DSDL_LEAN_AND_MEAN=1 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON -DSDL_CCACHE=OFF \
    -DSDL_AUDIO=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF \
    -DSDL_RENDER=OFF -DSDL_FILE=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_THREADS=OFF \
    -DSDL_DUMMYVIDEO=OFF -DSDL_OFFSCREEN=OFF
  cmake --build "$1/build"
  cmake --install "$1/build"
}

build_googletest() {
  emcmake cmake -S "$1/src" -B "$1/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$2" \
    -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON -Dgtest_disable_pthreads=ON
  cmake --build "$1/build"
  cmake --install "$1/build"
}

source "$root/tools/dependency-cache.sh"

for name in "$@"; do
  case "$name" in
    sdl2) install_cached sdl2 libsdl2 "$deps" ;;
    googletest) install_cached googletest googletest "$deps" ;;
    *) echo "unknown web dependency: $name" >&2; exit 1 ;;
  esac
done
