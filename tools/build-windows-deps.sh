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

# install NAME SOURCE-PACKAGE
install() {
  local name="$1" package="$2" sha tarball recipe key cache prefix="$deps/$1" work="$deps/build-$1"
  read -r sha tarball < <(bash "$root/tools/fetch-debian-source.sh" "$package" "$deps/src/$package")
  recipe="$(declare -f "build_$name" | cat - "$toolchains"/x86_64-w64-mingw32.* | sha256sum | cut -c 1-12)"
  key="$sha-$recipe"
  cache="${XDG_CACHE_HOME:-$HOME/.cache}/orvane/$name-$key"

  if [ "$(cat "$prefix/.build-key" 2>/dev/null)" = "$key" ]; then
    echo "$name for Windows is up to date in $prefix"
    return
  fi
  rm -rf "$prefix"
  if [ -f "$cache/.build-key" ]; then
    echo "$name for Windows: reusing $cache"
  else
    echo "$name for Windows: building $(basename "$tarball")"
    rm -rf "$work"
    mkdir -p "$work/src"
    tar -xf "$tarball" -C "$work/src" --strip-components=1
    "build_$name" "$work" "$work/install" >"$work.log" 2>&1 || { cat "$work.log" >&2; exit 1; }
    echo "$key" >"$work/install/.build-key"
    mkdir -p "$(dirname "$cache")"
    rm -rf "$cache.partial.$$"
    cp -a "$work/install" "$cache.partial.$$"
    rm -rf "$cache"
    mv "$cache.partial.$$" "$cache"
    rm -rf "$work" "$work.log"
  fi
  mkdir -p "$deps"
  cp -a "$cache" "$prefix"
  echo "$name for Windows installed in $prefix"
}

for name in "$@"; do
  case "$name" in
    epoxy) install epoxy libepoxy ;;
    googletest) install googletest googletest ;;
    *) echo "unknown Windows dependency: $name" >&2; exit 1 ;;
  esac
done
