#!/usr/bin/env bash
# pkg_config_consumer.sh PKGCONFIG_DIR CXX SOURCE OUT [FLAG...] [-- LATE_FLAG...]
# Builds SOURCE as another program would, with nothing but
# `pkg-config --cflags --libs orvane-math` from the installed module in
# PKGCONFIG_DIR (and the FLAGs the build itself uses, the LATE_FLAGs after
# the module's), and runs it. The
# module's flags must forbid contraction, and its link flags fast-math's
# start-up code.
set -uo pipefail
pkgconfig_dir="$1"
cxx="$2"
source="$3"
out="$4"
shift 4
early=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  early+=("$1")
  shift
done
[ $# -gt 0 ] && shift

flags="$(PKG_CONFIG_LIBDIR="$pkgconfig_dir" PKG_CONFIG_PATH="" pkg-config --cflags --libs orvane-math)" ||
  { echo "FAIL: pkg-config finds no orvane-math in $pkgconfig_dir" >&2; exit 1; }
echo "pkg-config --cflags --libs orvane-math: $flags"
grep -qw -- -ffp-contract=off <<<"$flags" || { echo "FAIL: the module's flags lack -ffp-contract=off" >&2; exit 1; }
libs="$(PKG_CONFIG_LIBDIR="$pkgconfig_dir" PKG_CONFIG_PATH="" pkg-config --libs orvane-math)"
for flag in -fno-fast-math -fno-unsafe-math-optimizations; do
  grep -qw -- "$flag" <<<"$libs" || { echo "FAIL: the module's link flags lack $flag: $libs" >&2; exit 1; }
done
rm -rf "$out"
mkdir -p "$out"
# shellcheck disable=SC2086 # pkg-config's output is a list of words
"$cxx" -std=c++17 "${early[@]}" "$source" $flags "$@" -o "$out/exact_product" || { echo "FAIL: the consumer does not build" >&2; exit 1; }
"$out/exact_product"
