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

# openbox names its check window before it takes map requests: now and then
# the first window mapped so early is never framed, and whoever waits for its
# MapNotify waits for good. A probe window of its own, framed and gone, shows
# that openbox is in its main loop.
probe_viewable() {
  xwininfo -name orvane-openbox-probe 2>/dev/null | grep -q 'Map State: IsViewable'
}
probe_gone() {
  ! xwininfo -name orvane-openbox-probe >/dev/null 2>&1
}
for attempt in 1 2 3; do
  xmessage -title orvane-openbox-probe probe >/dev/null 2>&1 &
  probe=$!
  framed=0
  await 10 probe_viewable && framed=1
  stop "$probe"
  await 10 probe_gone || { echo "openbox's probe window outlived its program" >&2; exit 1; }
  [ "$framed" = 1 ] && break
  echo "openbox did not map a probe window within 10 s (attempt $attempt of 3)" >&2
  [ "$attempt" = 3 ] && { cat "$workdir/openbox.log" >&2; exit 1; }
done
"$@"
