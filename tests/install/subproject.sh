#!/usr/bin/env bash
# subproject.sh SOURCE WORK GENERATOR CXX
# Copies the source tree SOURCE (without its build folders) into WORK and
# builds tests/install/subproject against the copy with every package the
# program needs hidden from CMake. The library alone must build, the
# consumer's products must come out bit for bit, and the consumer's compile
# line must carry the library's floating-point flags but none of its
# warning flags. The copy alone without ORVANE_MATH_ONLY must fail to
# configure and name it. Then the copy alone with ORVANE_MATH_ONLY, the same packages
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

# Installed with the consumer: a static library only when ORVANE_MATH_INSTALL
# asks, a shared one always, or the installed program could not start.
cmake --install "$work/build" --prefix "$work/static-prefix" >/dev/null
[ ! -e "$work/static-prefix/include/orvane" ] ||
  { echo "FAIL: a static subproject installs the library without ORVANE_MATH_INSTALL" >&2; exit 1; }
for case in "shared|-DBUILD_SHARED_LIBS=ON|liborvane-math.so" "asked|-DORVANE_MATH_INSTALL=ON|liborvane-math.a"; do
  IFS='|' read -r name option library <<<"$case"
  cmake -S "$work/orvane/tests/install/subproject" -B "$work/build-$name" -G "$generator" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_COMPILER="$cxx" -DORVANE_SOURCE="$work/orvane" "$option" "${hidden[@]}" >"$work/configure-$name.log" ||
    { cat "$work/configure-$name.log"; echo "FAIL: the subproject does not configure with $option" >&2; exit 1; }
  cmake --build "$work/build-$name" >/dev/null
  cmake --install "$work/build-$name" --prefix "$work/prefix-$name" >/dev/null
  [ -n "$(find "$work/prefix-$name" -name "$library")" ] ||
    { echo "FAIL: with $option the subproject installs no $library" >&2; exit 1; }
  "$work/prefix-$name/bin/exact_product" >/dev/null ||
    { echo "FAIL: with $option the installed program exits $?" >&2; exit 1; }
  echo "with $option the subproject installs $library and the installed program runs"
done

if cmake -S "$work/orvane" -B "$work/whole" -G "$generator" -DCMAKE_CXX_COMPILER="$cxx" "${hidden[@]}" \
  >"$work/whole.log" 2>&1; then
  echo "FAIL: the whole tree configures with the demo's dependencies hidden" >&2
  exit 1
fi
grep -q -- "-DORVANE_MATH_ONLY=ON" "$work/whole.log" ||
  { cat "$work/whole.log"; echo "FAIL: without the demo's dependencies, configuring does not name ORVANE_MATH_ONLY" >&2; exit 1; }
echo "without the demo's dependencies the configure error names ORVANE_MATH_ONLY"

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
