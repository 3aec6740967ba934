#!/usr/bin/env bash
# Installs, on top of the Linux build's packages, what the web build and its
# tests need: Debian's emscripten, brotli for the site's .br copies, Chromium
# and Firefox ESR for the tests, node and npm for their driver (puppeteer-core,
# pinned in tests/web/package.json), and the tools that fetch Debian source
# packages (SDL2 is built from its source).
# npm comes from Debian only where no npm is there already: a node installed
# from elsewhere brings its own.
set -euo pipefail
extra=(emscripten chromium firefox-esr nodejs python3 dpkg-dev brotli)
if ! command -v npm >/dev/null; then
  extra+=(npm)
fi
exec bash "$(dirname "${BASH_SOURCE[0]}")/setup.sh" "${extra[@]}" "$@"
