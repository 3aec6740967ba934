#!/usr/bin/env bash
# Kills the X server under the running demo, once while it draws frames and
# once while a set-up box is shown (an OpenGL 1.1 context): each time the demo
# must end within five seconds with exit code 2 and say on standard error
# that the display went away.
#   display_lost.sh DEMO
set -uo pipefail
demo="$1"
source "$(dirname "${BASH_SOURCE[0]}")/../support/helpers.sh"
work="$(mktemp -d)"
run_on_exit 'rm -rf "$work"'

# shown SIZE: whether a window titled "Orvane Demo!" has a size that the
# regular expression SIZE matches.
shown() {
  demo_titled_windows | awk '{print $2}' | grep -qxE "$1"
}

# run_and_lose_display NAME BOX_SIZE [VARIABLE=VALUE...]: BOX_SIZE is the
# size of a second window to wait for besides the main one, or "" for none.
run_and_lose_display() {
  local name="$1" box="$2" status
  shift 2
  # A server of our own, which the test kills.
  start_xvfb "$work" -screen 0 1280x1024x24 || fail "$name: Xvfb did not start"
  server=$xvfb_pid
  stop_on_exit "$server"

  (cd "$(dirname "$demo")" && exec env "$@" "$demo") 2>"$work/$name.err" &
  pid=$!
  stop_on_exit "$pid"
  await_window 10 --onlyvisible --name '^Orvane Demo!$' >/dev/null || fail "$name: no window appeared"
  if [ -n "$box" ]; then
    await 10 shown "$box" || fail "$name: no box appeared"
  fi
  sleep 0.5
  kill -0 "$pid" 2>/dev/null || fail "$name: the demo ended before its display went away"

  stop "$server" KILL
  for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "$name: the demo still runs five seconds after its display went away"
  await_exit 1 "$pid"
  status=$?
  cat "$work/$name.err" >&2
  [ "$status" = 2 ] || fail "$name: exit code $status, expected 2"
  grep -qF "display $DISPLAY went away" "$work/$name.err" || fail "$name: no word on standard error of the display going away"
  echo "$name: ended with exit code 2, saying why"
}

run_and_lose_display drawing ""
# The box is a window of its own; only a box is smaller than the main window.
run_and_lose_display box '([0-9]|[1-9][0-9]|[1-9][0-9][0-9])x[0-9]+' MESA_GL_VERSION_OVERRIDE=1.1
