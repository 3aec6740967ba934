#!/usr/bin/env bash
# build-windows-deps.sh NAME...
# Builds libraries for 64-bit Windows from Debian's source packages and
# installs each into build/windows-deps/NAME (or $ORVANE_WINDOWS_DEPS/NAME),
# where the mingw-w64 toolchain file finds them:
#   epoxy       libepoxy, a shared library on purpose: it sets up each
#               thread's dispatch state in its DLL entry point, which a
#               static link never runs (the second wglMakeCurrent crashes)
#   googletest  GoogleTest and GoogleMock, static, for the Windows tests
# A finished build is kept in ~/.cache/orvane/NAME-<tarball sha256>-<recipe>
# and reused from there, so a fresh clone on the same machine skips it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
deps="${ORVANE_WINDOWS_DEPS:-$root/build/windows-deps}"
toolchains="$root/cmake/toolchains"

build_epoxy() {
  meson setup "$1/build" "$1/src" --cross-file "$toolchains/x86_64-w64-mingw32.meson.ini" --prefix "$2" \
    --buildtype=release --strip --default-library=shared -Dpkgconfig.relocatable=true \
    -Ddocs=false -Dtests=false -Degl=no -Dglx=no -Dx11=false
  ninja -C "$1/build" install
}

build_googletest() {
  cmake -S "$1/src" -B "$1/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchains/x86_64-w64-mingw32.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$2" -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON
  cmake --build "$1/build"
  cmake --install "$1/build"
}

source "$root/tools/dependency-cache.sh"

for name in "$@"; do
  case "$name" in
    epoxy) install_cached epoxy libepoxy "$deps" "$toolchains"/x86_64-w64-mingw32.* ;;
    googletest) install_cached googletest googletest "$deps" "$toolchains"/x86_64-w64-mingw32.* ;;
    *) echo "unknown Windows dependency: $name" >&2; exit 1 ;;
  esac
done
