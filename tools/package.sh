#!/usr/bin/env bash
# Builds the four release archives into build/packages, each named for the
# project's version: orvane-demo-VERSION-linux-ARCH.tar.gz,
# orvane-demo_VERSION_ARCH.deb and liborvane-math-dev_VERSION_ARCH.deb from
# the release preset, and
# orvane-demo-VERSION-windows-x86_64.zip of the cross build's distribution
# folder (tools/build-windows.sh).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash tools/setup.sh
cmake --preset release >/dev/null
cmake --build build/release -j "$(nproc)"
bash tools/build-windows.sh

out="$root/build/packages"
rm -rf "$out"
cpack --config build/release/CPackConfig.cmake -B "$out"
cpack --config build/windows-cross/CPackConfig.cmake -B "$out"
rm -rf "$out/_CPack_Packages"
echo "Release archives in $out:"
ls "$out"
