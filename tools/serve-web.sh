#!/usr/bin/env bash
# serve-web.sh [PORT] [FOLDER]
# Serves the web build's folder (build/web/bin) on 127.0.0.1 only and prints
# the page's address; Ctrl+C stops it. A page that runs WebAssembly must come
# over HTTP: browsers refuse to fetch the .wasm from a file:// address. The
# files go out compressed where the build wrote .br and .gz copies
# (tools/web_server.py).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
port="${1:-8080}"
folder="${2:-$root/build/web/bin}"
if [ ! -f "$folder/orvane-demo.html" ]; then
  echo "No web build in $folder: run tools/build-web.sh first." >&2
  exit 1
fi
echo "The demo: http://127.0.0.1:$port/orvane-demo.html"
exec python3 "$root/tools/web_server.py" "$port" "$folder"
