#!/usr/bin/env bash
# math_shared.sh SOURCE BUILD PREFIX GENERATOR
# Builds the math library alone as a shared library, as BUILD_SHARED_LIBS
# asks, in a build of its own (BUILD), and installs the "math" component
# into a fresh PREFIX.
set -euo pipefail
source_dir="$1"
build="$2"
prefix="$3"
generator="$4"

rm -rf "$prefix"
cmake -S "$source_dir" -B "$build" -G "$generator" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
  -DORVANE_BUILD_TESTS=OFF -DORVANE_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target orvane_math
cmake --install "$build" --component math --prefix "$prefix"
