#!/usr/bin/env bash
# Starts the demo with no display at all: it must say so on standard error,
# with SDL's reason, and exit with -1 (255).
#   no_display.sh DEMO [NAME=VALUE...]
# The settings given are made after every display setting is removed.
set -uo pipefail
demo="$1"
shift
errors="$(mktemp)"
trap 'rm -f "$errors"' EXIT

cd "$(dirname "$demo")" || exit 1
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$@" timeout 30 "./$(basename "$demo")" 2>"$errors"
status=$?
cat "$errors" >&2

if [ "$status" != 255 ]; then
  echo "FAIL: exit code $status, expected 255" >&2
  exit 1
fi
if ! grep -q "WINDOW DID NOT INIT" "$errors"; then
  echo "FAIL: \"WINDOW DID NOT INIT\" not on standard error" >&2
  exit 1
fi
if ! grep -qE '^SDL (could not start its video: .+|found no display)' "$errors"; then
  echo "FAIL: no reason from SDL on standard error" >&2
  exit 1
fi
echo "no display: message and reason on standard error, exit code 255"
