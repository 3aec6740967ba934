# Shared by the Wine scenarios: runs the Windows build of the demo in the
# test prefix on this script's display, finds its window and takes pictures.
# Sourced by each scenario, which runs under tools/with-xvfb.sh.
#
# Environment (set by the test registration):
#   ORVANE_WINE_PREFIX    the prepared Wine prefix
#   ORVANE_WINDOWS_DIST   folder with orvane-demo.exe, libepoxy-0.dll, shaders
#   ORVANE_LINUX_DEMO     the Linux build of orvane-demo, the reference
#   ORVANE_MESSAGE_BOXES  message-boxes.exe, lists the message boxes shown
#   ORVANE_PICTURE_CHECK  the Linux build of picture_check (tests/support)

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
WINEPREFIX="$ORVANE_WINE_PREFIX"
source "$here/wine_env.sh"
source "$here/../support/helpers.sh"
scratch="$(mktemp -d)"
demo_pid=""

stop_wine() {
  wineserver -k 2>/dev/null
  wineserver -w 2>/dev/null
}
run_on_exit 'stop_wine; rm -rf "$scratch"'

# start_demo FOLDER PROGRAM...: starts PROGRAM from FOLDER, its working
# directory, and keeps its process id in demo_pid.
start_demo() {
  local folder="$1"
  shift
  (cd "$folder" && exec timeout 90 "$@") &
  demo_pid=$!
  stop_on_exit "$demo_pid"
}

start_windows_demo() {
  start_demo "$1" "$wine" orvane-demo.exe
}

# wait_for_window NAME: prints the id of the visible window named NAME;
# Wine may take most of a minute to start on a loaded machine.
wait_for_window() {
  await_window 60 --onlyvisible --name "^$1\$" && return 0
  running "$demo_pid" || fail "the demo ended before a window named \"$1\" appeared"
  echo "windows shown:" >&2
  xdotool search --onlyvisible --name '.' getwindowname %@ >&2 2>/dev/null
  fail "no window named \"$1\" appeared"
}

# wait_for_exit EXPECTED: waits for the demo and checks its exit code.
wait_for_exit() {
  local status
  wait "$demo_pid"
  status=$?
  helpers_forget "$demo_pid"
  [ "$status" = "$1" ] || fail "exit code $status, expected $1"
}

# screenshot WINDOW FILE: the window's contents as an 8-bit binary PPM.
screenshot() {
  timeout 20 import -window "$1" -depth 8 "ppm:$2" || fail "no screenshot of window $1"
}

# message_boxes: the message boxes shown now, one "<caption>: <text>" a line.
message_boxes() {
  timeout 30 "$wine" "$ORVANE_MESSAGE_BOXES" | tr -d '\r'
}

# wait_for_message_box CAPTION TEXT: waits until exactly that box is shown.
wait_for_message_box() {
  local shown=""
  for _ in $(seq 1 60); do
    shown="$(message_boxes)"
    [ "$shown" = "$1: $2" ] && return 0
    running "$demo_pid" || fail "the demo ended while waiting for the box \"$2\""
    sleep 0.5
  done
  fail "expected the one box \"$1: $2\", shown: ${shown:-none}"
}

# expect_setup_failure_boxes: "BASIC SHADER DID NOT LOAD", then "OPENGL DID
# NOT INIT", each captioned with the title and dismissed with Return; the
# demo keeps running until Escape ends it with exit code 1.
expect_setup_failure_boxes() {
  # Wine's message box takes keys from the focused window, as typed on the
  # keyboard (XTEST); it ignores keys sent to a window as synthetic events.
  wait_for_message_box 'Orvane Demo!' 'BASIC SHADER DID NOT LOAD'
  xdotool key Return
  wait_for_message_box 'Orvane Demo!' 'OPENGL DID NOT INIT'
  xdotool key Return
  no_message_box() {
    [ -z "$(message_boxes)" ]
  }
  await 30 no_message_box
  [ -z "$(message_boxes)" ] || fail "a box is still shown after two Returns: $(message_boxes)"
  sleep 0.5
  running "$demo_pid" || fail "the demo ended after the boxes were dismissed"
  xdotool key Escape
  wait_for_exit 1
}

# linux_reference FILE [KEY]: linux_reference.sh on an X server of its own,
# so that the Windows demo meets a display no other program has used; where
# the Linux window was, the keyboard focus would be gone with it.
linux_reference() {
  "$here/../../tools/with-xvfb.sh" bash "$here/linux_reference.sh" "$@" || exit 1
}

compare_pictures() {
  "$ORVANE_PICTURE_CHECK" "$@" || fail "the pictures do not agree"
}
