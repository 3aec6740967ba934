#!/usr/bin/env bash
# Installs, on top of the Linux build's packages, what the Windows cross build
# and its Wine runs need: the mingw-w64 posix-thread compilers, meson for
# libepoxy, Wine, and the tools that fetch Debian source packages.
set -euo pipefail
exec bash "$(dirname "${BASH_SOURCE[0]}")/setup.sh" \
  meson python3 dpkg-dev xz-utils \
  gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix mingw-w64-tools \
  wine wine64
