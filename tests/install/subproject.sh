#!/usr/bin/env bash
# subproject.sh SOURCE WORK GENERATOR CXX
# Copies the source tree SOURCE (without its build folders) into WORK and
# builds tests/install/subproject against the copy with every package the
# program needs hidden from CMake. The library alone must build, the
# consumer's products must come out bit for bit, and the consumer's compile
# line must carry the library's floating-point flags but none of its
# warning flags. Then the copy alone with ORVANE_MATH_ONLY, the same packages
# hidden, must build and install the library with its licence, and tests/install/consumer
# must build and pass against that install.
set -euo pipefail
source_dir="$1"
work="$2"
generator="$3"
cxx="$4"

rm -rf "$work"
mkdir -p "$work/orvane"
tar -C "$source_dir" --exclude=./build --exclude=./.git -cf - . | tar -C "$work/orvane" -xf -
hidden=()
for package in SDL2 PkgConfig X11 GTest benchmark glm; do
  hidden+=("-DCMAKE_DISABLE_FIND_PACKAGE_$package=ON")
done
cmake -S "$work/orvane/tests/install/subproject" -B "$work/build" -G "$generator" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_COMPILER="$cxx" -DORVANE_SOURCE="$work/orvane" "${hidden[@]}" >"$work/configure.log" ||
  { cat "$work/configure.log"; echo "FAIL: the subproject does not configure" >&2; exit 1; }
cmake --build "$work/build"
"$work/build/exact_product"

line="$(grep -o '"command": "[^"]*ExactProduct.cpp[^"]*"' "$work/build/compile_commands.json")"
for flag in -ffp-contract=off -fno-fast-math; do
  grep -qw -- "$flag" <<<"$line" || { echo "FAIL: the consumer's compile line lacks $flag: $line" >&2; exit 1; }
done
for flag in -Wall -Wextra -Wpedantic -Werror; do
  if grep -qw -- "$flag" <<<"$line"; then
    echo "FAIL: the subproject puts $flag on the consumer's compile line: $line" >&2
    exit 1
  fi
done
echo "the subproject builds the library alone and imposes no warnings"

cmake -S "$work/orvane" -B "$work/math-only" -G "$generator" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER="$cxx" \
  -DORVANE_MATH_ONLY=ON "${hidden[@]}" >"$work/math-only.log" ||
  { cat "$work/math-only.log"; echo "FAIL: ORVANE_MATH_ONLY does not configure" >&2; exit 1; }
cmake --build "$work/math-only"
cmake --install "$work/math-only" --prefix "$work/math-only-prefix" >/dev/null
licence="$work/math-only-prefix/share/doc/liborvane-math-dev/copyright"
grep -qx 'License: Expat' "$licence" 2>/dev/null ||
  { echo "FAIL: ORVANE_MATH_ONLY installs no MIT licence at $licence" >&2; exit 1; }
ctest --build-and-test "$work/orvane/tests/install/consumer" "$work/math-only-consumer" --build-generator "$generator" \
  --build-options -DCMAKE_PREFIX_PATH="$work/math-only-prefix" -DCMAKE_CXX_COMPILER="$cxx" \
  --test-command ctest --output-on-failure
echo "ORVANE_MATH_ONLY builds and installs the library alone"
