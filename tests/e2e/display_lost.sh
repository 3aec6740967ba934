#!/usr/bin/env bash
# Kills the X server under the running demo, once while it draws frames and
# once while a set-up box is shown (an OpenGL 1.1 context): each time the demo
# must end within two seconds with exit code 2 and say on standard error
# that the display went away, also while the GL driver blocks in a swap.
# Each time on a server of its own (tools/with-xvfb.sh), which the test kills.
# With --wayland, once while it draws on the compositor the script runs on
# (tools/with-weston.sh), which it kills.
#   display_lost.sh [--wayland] DEMO
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# lose_display NAME SERVER DISPLAY_NAME: kills the display server under the
# demo, which must end within two seconds with exit code 2, saying on
# standard error that the display (DISPLAY_NAME, an extended regular
# expression) went away.
lose_display() {
  local name="$1" server="$2" display_name="$3" lost status
  kill -KILL "$server"
  # In microseconds.
  lost="${EPOCHREALTIME/./}"
  while kill -0 "$pid" 2>/dev/null && ((${EPOCHREALTIME/./} - lost < 2000000)); do
    sleep 0.05
  done
  kill -0 "$pid" 2>/dev/null && fail "$name: the demo still runs two seconds after its display went away"
  wait "$pid"
  status=$?
  pid=""
  cat "$errors" >&2
  [ "$status" = 2 ] || fail "$name: exit code $status, expected 2"
  grep -qE "The $display_name went away" "$errors" || fail "$name: no word on standard error of the display going away"
  echo "$name: ended with exit code 2, saying why"
}

if [ "${1:-}" = --wayland ]; then
  demo="$2"
  [ -n "${WESTON_PID:-}" ] || fail "wayland: start this through tools/with-weston.sh"
  errors="$(mktemp)"
  pid=""
  trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; rm -f "$errors"' EXIT
  (cd "$(dirname "$demo")" && exec "$demo") 2>"$errors" &
  pid=$!
  # A window appears on Wayland only with its first frame, and the
  # compositor shows no titles to wait for: the demo draws by now.
  sleep 1.5
  kill -0 "$pid" 2>/dev/null || fail "wayland: the demo ended before its display went away: $(cat "$errors")"
  lose_display wayland "$WESTON_PID" "Wayland display $WAYLAND_DISPLAY"
  exit 0
fi

if [ "${1:-}" != --lose ]; then
  demo="$(realpath "$1")"
  with_xvfb="$here/../../tools/with-xvfb.sh"
  "$with_xvfb" bash "${BASH_SOURCE[0]}" --lose drawing "" "$demo" || exit 1
  # The box is a window of its own; only a box is smaller than the main window.
  "$with_xvfb" bash "${BASH_SOURCE[0]}" --lose box '([0-9]|[1-9][0-9]|[1-9][0-9][0-9])x[0-9]+' "$demo" \
    MESA_GL_VERSION_OVERRIDE=1.1 || exit 1
  exit 0
fi

# --lose NAME BOX_SIZE DEMO [VARIABLE=VALUE...]: BOX_SIZE is the size of a
# second window to wait for besides the main one, or "" for none.
name="$2"
box="$3"
demo="$4"
shift 4
[ -n "${XVFB_PID:-}" ] || fail "$name: start this through tools/with-xvfb.sh"
errors="$(mktemp)"
pid=""
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; rm -f "$errors"' EXIT

# Waits for a window titled "Orvane Demo!" of the size given as a regular
# expression.
await_window() {
  for _ in $(seq 1 100); do
    xwininfo -root -tree 2>/dev/null | grep -E "\"Orvane Demo!\": .* $1\+" >/dev/null && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

(cd "$(dirname "$demo")" && exec env "$@" "$demo") 2>"$errors" &
pid=$!
await_window 1024x768 || fail "$name: no window appeared"
if [ -n "$box" ]; then
  await_window "$box" || fail "$name: no box appeared"
fi
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "$name: the demo ended before its display went away"

lose_display "$name" "$XVFB_PID" "X display $DISPLAY"
