#!/usr/bin/env bash
# meson_consumer.sh PKGCONFIG_DIR WORK
# Builds the Meson project here, with tests/install/consumer/ExactProduct.cpp,
# in WORK against the installed module in PKGCONFIG_DIR, runs its test, and
# checks that the library's floating-point flags reached the compile line.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
pkgconfig_dir="$1"
work="$2"
source "$here/../../support/helpers.sh"
command -v meson >/dev/null || fail "meson is missing (tools/setup.sh installs it)"

rm -rf "$work"
mkdir -p "$work/source"
cp "$here/meson.build" "$here/../consumer/ExactProduct.cpp" "$work/source/"
PKG_CONFIG_LIBDIR="$pkgconfig_dir" PKG_CONFIG_PATH="" meson setup "$work/build" "$work/source" >"$work/setup.log" 2>&1 ||
  { cat "$work/setup.log"; fail "meson finds no dependency('orvane-math') in $pkgconfig_dir"; }
meson compile -C "$work/build" >"$work/compile.log" 2>&1 || { cat "$work/compile.log"; fail "the Meson consumer does not build"; }
meson test -C "$work/build" --print-errorlogs || fail "the Meson consumer's products are not exact"
grep -q -- "-ffp-contract=off" "$work/build/compile_commands.json" ||
  fail "the Meson consumer's compile line lacks -ffp-contract=off"
echo "Meson: dependency('orvane-math') builds and the products are exact"
