#!/usr/bin/env bash
# Sets up, builds and starts the demo in a window.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

bash "$root/tools/setup.sh"
cmake --preset release -S "$root" >/dev/null
cmake --build "$root/build/release" --target orvane-demo

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display is available (neither DISPLAY nor WAYLAND_DISPLAY is set), so the demo cannot open its window." >&2
  echo "To run it on a virtual X server instead:  tools/with-xvfb.sh tools/run.sh" >&2
  exit 1
fi

# The program opens its shader files from the working directory.
cd "$root/build/release/bin"
exec ./orvane-demo
