#!/usr/bin/env bash
# Runs a command with DISPLAY set to a private Xvfb server. The server picks
# its own free display number (-displayfd), so it never talks to another one.
# It never resets: a server that resets when its last client leaves drops the
# connections that arrive meanwhile, and tests start and end clients at will.
# The server's PID is in XVFB_PID for a command that ends it on purpose. A
# server that gives no number within 30 s, or ends first, fails the run.
set -uo pipefail

screen="${XVFB_SCREEN:-1280x1024x24}"
# More server options, split at spaces, from XVFB_OPTIONS (e.g. "-extension Composite").
read -ra options <<<"${XVFB_OPTIONS:-}"
workdir="$(mktemp -d)"
mkfifo "$workdir/display"
# Open for reading and writing, the FIFO's open never waits for a writer.
exec 4<>"$workdir/display"

Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset "${options[@]}" 3>"$workdir/display" 4<&- 2>"$workdir/xvfb.log" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$workdir"' EXIT

# The server writes the number and its newline apart; a read that times out
# keeps what it got so far.
number=""
for _ in $(seq 1 300); do
  part=""
  read -r -t 0.1 -u 4 part && number+="$part" && break
  number+="$part"
  kill -0 "$server" 2>/dev/null || { number=""; break; }
done
exec 4<&-
if ! [[ "$number" =~ ^[0-9]+$ ]]; then
  echo "Xvfb gave no display number within 30 s:" >&2
  cat "$workdir/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$number" XVFB_PID="$server"
"$@"
