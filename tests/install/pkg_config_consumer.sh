#!/usr/bin/env bash
# pkg_config_consumer.sh PKGCONFIG_DIR CXX SOURCE OUT [FLAG...]
# Builds SOURCE as another program would, with nothing but
# `pkg-config --cflags --libs orvane-math` from the installed module in
# PKGCONFIG_DIR (and the FLAGs the build itself uses), and runs it. The
# module's flags must forbid contraction and fast-math, and its link flags
# fast-math's start-up code.
set -uo pipefail
pkgconfig_dir="$1"
cxx="$2"
source="$3"
out="$4"
shift 4

flags="$(PKG_CONFIG_LIBDIR="$pkgconfig_dir" PKG_CONFIG_PATH="" pkg-config --cflags --libs orvane-math)" ||
  { echo "FAIL: pkg-config finds no orvane-math in $pkgconfig_dir" >&2; exit 1; }
echo "pkg-config --cflags --libs orvane-math: $flags"
for flag in -ffp-contract=off -fno-fast-math; do
  grep -qw -- "$flag" <<<"$flags" || { echo "FAIL: the module's flags lack $flag" >&2; exit 1; }
done
libs="$(PKG_CONFIG_LIBDIR="$pkgconfig_dir" PKG_CONFIG_PATH="" pkg-config --libs orvane-math)"
grep -qw -- -fno-fast-math <<<"$libs" || { echo "FAIL: the module's link flags lack -fno-fast-math: $libs" >&2; exit 1; }
rm -rf "$out"
mkdir -p "$out"
# shellcheck disable=SC2086 # pkg-config's output is a list of words
"$cxx" -std=c++17 "$@" "$source" $flags -o "$out/exact_product" || { echo "FAIL: the consumer does not build" >&2; exit 1; }
"$out/exact_product"
