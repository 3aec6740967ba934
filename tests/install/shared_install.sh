#!/usr/bin/env bash
# shared_install.sh SOURCE BUILD PREFIX PACKAGES GENERATOR CC CXX
# Builds the project with the math library shared, as BUILD_SHARED_LIBS
# asks, in a build of its own (BUILD), installs all of it into a fresh
# PREFIX and makes its release archives in PACKAGES. Its program finds the
# library only through the RPATH the install gives it.
set -euo pipefail
source_dir="$1"
build="$2"
prefix="$3"
packages="$4"
generator="$5"
cc="$6"
cxx="$7"

rm -rf "$prefix" "$packages"
cmake -S "$source_dir" -B "$build" -G "$generator" -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
  -DORVANE_BUILD_TESTS=OFF -DORVANE_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build"
cmake --install "$build" --prefix "$prefix"
cpack --config "$build/CPackConfig.cmake" -B "$packages" >/dev/null
