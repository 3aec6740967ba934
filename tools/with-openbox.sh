#!/usr/bin/env bash
# Runs a command with openbox managing the windows of $DISPLAY, as a desktop
# would: the window manager starts first, and the command runs once it
# manages the display (its check window is named on the root window). Meant
# for a private server: tools/with-xvfb.sh tools/with-openbox.sh COMMAND...
# Fails when another window manager already manages the display.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../tests/support/helpers.sh"

managed() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id #'
}

if managed; then
  echo "A window manager already manages the display $DISPLAY." >&2
  exit 1
fi

workdir="$(mktemp -d)"
run_on_exit 'rm -rf "$workdir"'
# openbox's own files (its log, the user's settings) stay in this run's
# folder: the defaults of /etc/xdg/openbox apply, and nothing is left behind.
XDG_CACHE_HOME="$workdir" XDG_CONFIG_HOME="$workdir" XDG_DATA_HOME="$workdir" \
  openbox --sm-disable >"$workdir/openbox.log" 2>&1 &
manager=$!
# (openbox now and then lets a SIGTERM pass unanswered: stop sends SIGKILL
# after a while.)
stop_on_exit "$manager"

managed_or_ended() {
  managed || ended "$manager"
}
await 30 managed_or_ended
if ! managed; then
  echo "openbox did not come to manage the display $DISPLAY:" >&2
  cat "$workdir/openbox.log" >&2
  exit 1
fi
"$@"
