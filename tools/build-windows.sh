#!/usr/bin/env bash
# Cross-builds the Windows program (preset windows-cross) and assembles its
# distribution folder build/windows-cross/orvane-demo-windows: the executable,
# libepoxy-0.dll and the four shader files, all that it needs on Windows:
# the install rules' "demo" component.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash tools/setup-windows.sh
bash tools/build-windows-deps.sh epoxy
cmake --preset windows-cross >/dev/null
cmake --build --preset windows-cross -j "$(nproc)"

build=build/windows-cross
dist="$build/orvane-demo-windows"
rm -rf "$dist"
cmake --install "$build" --prefix "$dist" --component demo >/dev/null
cp build/windows-deps/epoxy/bin/libepoxy-0.dll "$build/bin/"
echo "Windows distribution folder: $root/$dist"
