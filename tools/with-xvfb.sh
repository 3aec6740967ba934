#!/usr/bin/env bash
# Runs a command with DISPLAY set to a private Xvfb server. The server picks
# its own free display number (-displayfd), so it never talks to another one.
# It never resets: a server that resets when its last client leaves drops the
# connections that arrive meanwhile, and tests start and end clients at will.
# A server that gives no number within 30 s, or ends first, fails the run.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../tests/support/helpers.sh"

screen="${XVFB_SCREEN:-1280x1024x24}"
# More server options, split at spaces, from XVFB_OPTIONS (e.g. "-extension Composite").
read -ra options <<<"${XVFB_OPTIONS:-}"
workdir="$(mktemp -d)"
run_on_exit 'rm -rf "$workdir"'
start_xvfb "$workdir" -screen 0 "$screen" "${options[@]}" || exit 1
stop_on_exit "$xvfb_pid"
"$@"
