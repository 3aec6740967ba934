#!/usr/bin/env bash
# Runs a command with DISPLAY set to a private Xvfb server. The server picks
# its own free display number (-displayfd), so it never talks to another one.
# It never resets: a server that resets when its last client leaves drops the
# connections that arrive meanwhile, and tests start and end clients at will.
set -uo pipefail

screen="${XVFB_SCREEN:-1280x1024x24}"
# More server options, split at spaces, from XVFB_OPTIONS (e.g. "-extension Composite").
read -ra options <<<"${XVFB_OPTIONS:-}"
workdir="$(mktemp -d)"
mkfifo "$workdir/display"

Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset "${options[@]}" 3>"$workdir/display" 2>"$workdir/xvfb.log" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$workdir"' EXIT

if ! read -r -t 30 number <"$workdir/display"; then
  echo "Xvfb did not start:" >&2
  cat "$workdir/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$number"
"$@"
