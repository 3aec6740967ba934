#!/usr/bin/env bash
# libdir.sh SOURCE WORK GENERATOR CXX
# The math library alone (ORVANE_MATH_ONLY) configured as package managers
# configure it, from a folder of their own, with CMAKE_INSTALL_LIBDIR=lib
# typed (:PATH) and untyped, and installed with --prefix: the library, its
# CMake package and its pkg-config module must all land in <prefix>/lib and
# nothing anywhere else, and a consumer must find them there. Without
# CMAKE_INSTALL_LIBDIR, on Debian, they go in lib/<multiarch> of the prefix.
set -uo pipefail
source_dir="$1"
work="$2"
generator="$3"
cxx="$4"
source "$(dirname "${BASH_SOURCE[0]}")/../support/helpers.sh"

rm -rf "$work"
mkdir -p "$work"
multiarch="$(cd "$work" && cmake --system-information 2>/dev/null | sed -n 's/^CMAKE_LIBRARY_ARCHITECTURE "\(.*\)"$/\1/p')"
cases=("typed|-DCMAKE_INSTALL_LIBDIR:PATH=lib|lib" "untyped|-DCMAKE_INSTALL_LIBDIR=lib|lib")
if [ -e /etc/debian_version ] && [ -n "$multiarch" ]; then
  cases+=("default||lib/$multiarch")
fi
for case in "${cases[@]}"; do
  IFS='|' read -r name option libdir <<<"$case"
  run="$work/$name"
  mkdir -p "$run/cwd"
  (cd "$run/cwd" && cmake -S "$source_dir" -B "$run/build" -G "$generator" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_COMPILER="$cxx" -DORVANE_MATH_ONLY=ON ${option:+"$option"} >"$run/configure.log" 2>&1) ||
    { cat "$run/configure.log"; fail "$name: the library alone does not configure"; }
  cmake --build "$run/build" >"$run/build.log" 2>&1 || { cat "$run/build.log"; fail "$name: the library does not build"; }
  (cd "$run/cwd" && cmake --install "$run/build" --prefix "$run/prefix" >"$run/install.log") ||
    fail "$name: the install fails"
  [ -z "$(ls -A "$run/cwd")" ] || fail "$name: the install wrote into the folder cmake ran in: $(cd "$run/cwd" && find . | head)"
  outside="$(grep -v "^$run/prefix/" "$run/build/install_manifest.txt")"
  [ -z "$outside" ] || fail "$name: installed outside the prefix: $outside"
  for file in liborvane-math.a cmake/OrvaneMath/OrvaneMathConfig.cmake pkgconfig/orvane-math.pc; do
    [ -f "$run/prefix/$libdir/$file" ] || fail "$name: no $libdir/$file in the prefix; installed: $(cat "$run/build/install_manifest.txt")"
  done
  ctest --build-and-test "$source_dir/tests/install/consumer" "$run/consumer" --build-generator "$generator" \
    --build-options -DCMAKE_PREFIX_PATH="$run/prefix" -DCMAKE_CXX_COMPILER="$cxx" \
    --test-command ctest --output-on-failure >"$run/consumer.log" 2>&1 ||
    { cat "$run/consumer.log"; fail "$name: the consumer does not build against $run/prefix"; }
  echo "$name (${option:-no CMAKE_INSTALL_LIBDIR}): everything in <prefix>/$libdir, nothing outside"
done
