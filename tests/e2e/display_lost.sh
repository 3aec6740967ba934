#!/usr/bin/env bash
# Kills the X server under the running demo, once while it draws frames and
# once while a set-up box is shown (an OpenGL 1.1 context): each time the demo
# must end within two seconds with exit code 2 and say on standard error
# that the display went away, also while the GL driver blocks in a swap.
#   display_lost.sh DEMO
set -uo pipefail
demo="$1"
work="$(mktemp -d)"
server=""
pid=""
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; [ -n "$server" ] && kill -KILL "$server" 2>/dev/null; rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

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

# run_and_lose_display NAME BOX_SIZE [VARIABLE=VALUE...]: BOX_SIZE is the
# size of a second window to wait for besides the main one, or "" for none.
run_and_lose_display() {
  local name="$1" box="$2" status
  shift 2
  mkfifo "$work/$name.display"
  # A server of our own, which the test kills; it picks a free display number.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/$name.display" 2>/dev/null &
  server=$!
  read -r -t 30 number <"$work/$name.display" || fail "$name: Xvfb did not start"
  export DISPLAY=":$number"

  (cd "$(dirname "$demo")" && exec env "$@" "$demo") 2>"$work/$name.err" &
  pid=$!
  await_window 1024x768 || fail "$name: no window appeared"
  if [ -n "$box" ]; then
    await_window "$box" || fail "$name: no box appeared"
  fi
  sleep 0.5
  kill -0 "$pid" 2>/dev/null || fail "$name: the demo ended before its display went away"

  kill -KILL "$server"
  wait "$server" 2>/dev/null
  server=""
  # In microseconds.
  local lost="${EPOCHREALTIME/./}"
  while kill -0 "$pid" 2>/dev/null && ((${EPOCHREALTIME/./} - lost < 2000000)); do
    sleep 0.05
  done
  kill -0 "$pid" 2>/dev/null && fail "$name: the demo still runs two seconds after its display went away"
  wait "$pid"
  status=$?
  pid=""
  cat "$work/$name.err" >&2
  [ "$status" = 2 ] || fail "$name: exit code $status, expected 2"
  grep -q "display :$number went away" "$work/$name.err" || fail "$name: no word on standard error of the display going away"
  echo "$name: ended with exit code 2, saying why"
}

run_and_lose_display drawing ""
# The box is a window of its own; only a box is smaller than the main window.
run_and_lose_display box '([0-9]|[1-9][0-9]|[1-9][0-9][0-9])x[0-9]+' MESA_GL_VERSION_OVERRIDE=1.1
