#!/usr/bin/env bash
# Builds the web build (preset web): SDL2 for emscripten from Debian's source
# package (cached), then the program, into build/web/bin: orvane-demo.html,
# orvane-demo.js, orvane-demo.wasm and the shader package orvane-shaders.js
# and orvane-shaders.data. That folder is the whole site; tools/serve-web.sh
# serves it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash tools/setup-web.sh
bash tools/build-web-deps.sh sdl2
cmake --preset web -DORVANE_BUILD_TESTS=OFF >/dev/null
cmake --build --preset web -j "$(nproc)"
echo "Web build: $root/build/web/bin/orvane-demo.html (serve it with tools/serve-web.sh)"
