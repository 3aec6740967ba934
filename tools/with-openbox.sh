#!/usr/bin/env bash
# Runs a command with openbox managing the windows of $DISPLAY, as a desktop
# would: the window manager starts first, and the command runs once it
# manages the display (its check window is named on the root window). Meant
# for a private server: tools/with-xvfb.sh tools/with-openbox.sh COMMAND...
# Fails when another window manager already manages the display.
set -uo pipefail

managed() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id #'
}

if managed; then
  echo "A window manager already manages the display $DISPLAY." >&2
  exit 1
fi

workdir="$(mktemp -d)"
# openbox's own files (its log, the user's settings) stay in this run's
# folder: the defaults of /etc/xdg/openbox apply, and nothing is left behind.
XDG_CACHE_HOME="$workdir" XDG_CONFIG_HOME="$workdir" XDG_DATA_HOME="$workdir" \
  openbox --sm-disable >"$workdir/openbox.log" 2>&1 &
manager=$!
# openbox now and then lets a SIGTERM pass unanswered: SIGKILL after a while.
running() {
  [ -e "/proc/$manager" ] && ! grep -q '^State:[[:space:]]*Z' "/proc/$manager/status" 2>/dev/null
}
stop_manager() {
  kill "$manager" 2>/dev/null
  for _ in $(seq 50); do
    running || break
    sleep 0.1
  done
  kill -KILL "$manager" 2>/dev/null
  wait "$manager" 2>/dev/null
  rm -rf "$workdir"
}
trap stop_manager EXIT

for _ in $(seq 300); do
  if managed; then
    break
  fi
  if ! running; then
    break
  fi
  sleep 0.1
done
if ! managed; then
  echo "openbox did not come to manage the display $DISPLAY:" >&2
  cat "$workdir/openbox.log" >&2
  exit 1
fi
"$@"
