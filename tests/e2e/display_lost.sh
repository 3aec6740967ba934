#!/usr/bin/env bash
# Kills the X server under the running demo, once while it draws frames and
# once while a set-up box is shown (an OpenGL 1.1 context): each time the demo
# must end within two seconds with exit code 2 and say on standard error
# that the display went away, also while the GL driver blocks in a swap.
# With --wayland, once while it draws on the compositor the script runs on
# (tools/with-weston.sh), which it kills.
#   display_lost.sh [--wayland] DEMO
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/helpers.sh"
work="$(mktemp -d)"
run_on_exit 'rm -rf "$work"'

# shown SIZE: whether a window titled "Orvane Demo!" has a size that the
# regular expression SIZE matches.
shown() {
  demo_titled_windows | awk '{print $2}' | grep -qxE "$1"
}

# lose_display NAME SERVER DISPLAY_NAME: kills the display server under the
# demo ($pid), which must end within two seconds with exit code 2, saying on
# standard error that the display (DISPLAY_NAME, an extended regular
# expression) went away.
lose_display() {
  local name="$1" server="$2" display_name="$3" status
  kill -KILL "$server"
  await 2 ended "$pid" || fail "$name: the demo still runs two seconds after its display went away"
  await_exit 1 "$pid"
  status=$?
  cat "$work/$name.err" >&2
  [ "$status" = 2 ] || fail "$name: exit code $status, expected 2"
  grep -qE "The $display_name went away" "$work/$name.err" ||
    fail "$name: no word on standard error of the display going away"
  echo "$name: ended with exit code 2, saying why"
}

# run_and_lose_display NAME BOX_SIZE [VARIABLE=VALUE...]: BOX_SIZE is the
# size of a second window to wait for besides the main one, or "" for none.
run_and_lose_display() {
  local name="$1" box="$2"
  shift 2
  # A server of our own, which the test kills.
  start_xvfb "$work" -screen 0 1280x1024x24 || fail "$name: Xvfb did not start"
  stop_on_exit "$xvfb_pid"

  (cd "$(dirname "$demo")" && exec env "$@" "$demo") 2>"$work/$name.err" &
  pid=$!
  stop_on_exit "$pid"
  await_window 10 --onlyvisible --name '^Orvane Demo!$' >/dev/null || fail "$name: no window appeared"
  if [ -n "$box" ]; then
    await 10 shown "$box" || fail "$name: no box appeared"
  fi
  sleep 0.5
  running "$pid" || fail "$name: the demo ended before its display went away"
  lose_display "$name" "$xvfb_pid" "X display $DISPLAY"
}

if [ "$1" = --wayland ]; then
  demo="$(realpath "$2")"
  [ -n "${WESTON_PID:-}" ] || fail "wayland: start this through tools/with-weston.sh"
  (cd "$(dirname "$demo")" && exec "$demo") 2>"$work/wayland.err" &
  pid=$!
  stop_on_exit "$pid"
  # A window appears on Wayland only with its first frame, and the
  # compositor shows no titles to wait for: the demo draws by now.
  sleep 1.5
  running "$pid" || fail "wayland: the demo ended before its display went away: $(cat "$work/wayland.err")"
  lose_display wayland "$WESTON_PID" "Wayland display $WAYLAND_DISPLAY"
  exit 0
fi

demo="$(realpath "$1")"
run_and_lose_display drawing ""
# The box is a window of its own; only a box is smaller than the main window.
run_and_lose_display box '([0-9]|[1-9][0-9]|[1-9][0-9][0-9])x[0-9]+' MESA_GL_VERSION_OVERRIDE=1.1
