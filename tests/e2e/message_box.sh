#!/usr/bin/env bash
# Runs the built demo without "basic.vp" on this script's display (start it
# through tools/with-xvfb.sh), so that its first set-up box comes up, and
# checks what becomes of the box's process, orvane-message-box.
#   message_box.sh killed   DEMO SHADERS OUT
#   message_box.sh replaced DEMO SHADERS OUT
#   message_box.sh no-helper DEMO SHADERS OUT
#   message_box.sh leader-killed DEMO SHADERS OUT
#   message_box.sh descriptors DEMO SHADERS OUT
#   message_box.sh answers-forever DEMO SHADERS OUT
#   message_box.sh closed-stderr DEMO SHADERS OUT
#   message_box.sh closed-all DEMO SHADERS OUT
#   message_box.sh stays-up DEMO SHADERS OUT
#   message_box.sh hangs DEMO SHADERS OUT
#   message_box.sh hangs-closed DEMO SHADERS OUT CLOSE-REQUEST
# killed: the demo is killed with SIGKILL while the box is up; within a
# second no window titled "Orvane Demo!" and no running process of the box's
# group is left.
# replaced: the demo runs from a copy in OUT/run, which is replaced on disk
# (a new file renamed over it, as upgrades do) while the first box is up, and
# a file named like the deleted executable is put beside it; the next box is
# still the real one: its title and text, and the file beside never runs.
# no-helper: the demo runs from a copy in OUT/run without orvane-message-box
# beside it; both boxes' texts reach standard error at once, no box window
# appears, the demo runs on, and Escape ends it with exit code 1.
# leader-killed: the box's process alone is killed with SIGKILL while its
# box is up; within a second nothing of its group (SDL's X11 box draws in a
# child it forks) is left, the box's text reaches standard error, and the
# demo goes on to its next box; the demo is then killed, and within a second
# no box window and nothing of that box's group is left.
# descriptors: the demo starts with descriptor 7 left open by its caller on
# a file of its own; the box has no descriptor on that file.
# answers-forever: the demo runs from a copy in OUT/run beside a box program
# that writes an answer without end; both boxes' texts reach standard error
# within 5 s, the demo's memory stays under 200 MB, and Escape ends it with
# exit code 1 within 5 s.
# closed-stderr, closed-all: the demo starts with standard error closed, or
# with standard input, output and error all closed. With its box program both
# boxes come up with their texts and Return closes each; without it the texts
# have nowhere to go. Either way each closed descriptor is open on /dev/null
# in the demo, and Escape then ends it with exit code 1 within 5 s.
# stays-up: the real box is still up, its text on no standard error, 7 s
# after it came (past the 5 s in which a box must say it is up), and Return
# closes it with its text still kept off standard error.
# hangs: the demo runs from a copy in OUT/run beside a box program that
# ignores SIGTERM and shows nothing; within 10 s the first box's text reaches
# standard error and nothing of its group is left, the demo goes on to its
# next box, and Escape pressed at once ends the demo with exit code 1 within
# 3 s, with the second box's text on standard error and nothing of its group
# left.
# hangs-closed: as hangs, but the demo's window is asked to close (by
# CLOSE-REQUEST, tests/support/X11CloseRequestMain.cpp) while the first box
# is starting; the demo ends with exit code 1 within 3 s, with that box's
# text on standard error and nothing of its group left.
set -uo pipefail
scenario="$1"
demo="$2"
shaders="$3"
out="$4"
close_request="${5:-}"
source "$(dirname "${BASH_SOURCE[0]}")/../support/helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/run_folder.sh"
# The demo of the scenario, killed when the script exits.
pid=""
run_on_exit '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null'
prepare_run_folder missing-basic-shader "$shaders" "$out" ""

# The box process, a child of the demo, whose arguments hold TEXT (any
# child without TEXT): its process id.
box_showing() {
  local child
  for child in $(ps -o pid= --ppid "$pid"); do
    tr '\0' '\n' <"/proc/$child/cmdline" 2>/dev/null | grep -qxF "${1:-}" && echo "$child" && return 0
    [ -z "${1:-}" ] && echo "$child" && return 0
  done
  return 1
}

# Windows titled "Orvane Demo!" other than the demo's own 1024x768 one.
box_windows() {
  demo_titled_windows | awk '$2 != "1024x768" {print $1}'
}

# box_up [TEXT]: whether the box showing TEXT has its window; prints the
# process id of the box.
box_up() {
  local box
  box="$(box_showing "${1:-}")" && [ -n "$(box_windows)" ] && echo "$box"
}

# await_box [TEXT]: waits until the box showing TEXT has its window; prints
# the process id of the box.
await_box() {
  await 10 box_up "${1:-}"
}

# Processes of the group that still run; ended ones wait for their reaper.
group_members() {
  ps -eo pid=,pgid=,stat= | awk -v group="$1" '$2 == group && $3 !~ /^Z/ {print $1}'
}

# Starts the demo of run_folder in the background with the descriptors of
# the scenario closed, and checks that it has each of them on /dev/null.
start_demo() {
  local closed descriptor
  case "$scenario" in
  closed-stderr)
    closed="2"
    ./orvane-demo 2>&- &
    ;;
  closed-all)
    closed="0 1 2"
    ./orvane-demo <&- >&- 2>&- &
    ;;
  esac
  pid=$!
  xdotool search --sync --pid "$pid" --name '^Orvane Demo!$' >/dev/null || fail "no demo window"
  for descriptor in $closed; do
    [ "$(readlink "/proc/$pid/fd/$descriptor")" = /dev/null ] ||
      fail "descriptor $descriptor, closed at start, is $(readlink "/proc/$pid/fd/$descriptor") in the demo, not /dev/null"
  done
}

# Presses Escape on the demo's window and checks that it ends with code 1
# within 5 s.
quit_with_escape() {
  local window code
  window="$(xdotool search --sync --pid "$pid" --name '^Orvane Demo!$' | head -n 1)" || fail "no demo window"
  kill -0 "$pid" 2>/dev/null || fail "the demo ended before Escape"
  xdotool key --window "$window" Escape || fail "xdotool could not press Escape"
  code=0
  await_exit 5 "$pid" || code=$?
  [ "$code" -eq 124 ] && fail "the demo still runs 5 s after Escape ($1)"
  pid=""
  [ "$code" -eq 1 ] || fail "exit code $code after Escape, not 1 ($1)"
}

cd "$run_folder" || fail "no folder $run_folder"
case "$scenario" in
killed)
  "$demo" 2>"$out/stderr" &
  pid=$!
  box="$(await_box)" || fail "no box appeared"
  [ -n "$(group_members "$box")" ] || fail "the box $box leads no process group"
  stop "$pid" KILL
  pid=""
  box_gone() {
    [ -z "$(box_windows)" ] && [ -z "$(group_members "$box")" ]
  }
  await 1 box_gone
  [ -z "$(box_windows)" ] || fail "a window of the box outlived the demo by a second: $(box_windows)"
  [ -z "$(group_members "$box")" ] || fail "processes of the box's group outlived the demo by a second: $(group_members "$box")"
  ;;
replaced)
  cp "$demo" "$(dirname "$demo")/orvane-message-box" . || fail "cannot copy the demo into $run_folder"
  ./orvane-demo 2>"$out/stderr" &
  pid=$!
  await_box "BASIC SHADER DID NOT LOAD" >/dev/null || fail "no first box appeared"
  cp orvane-demo orvane-demo.new && mv -f orvane-demo.new orvane-demo || fail "cannot replace the executable"
  printf '#!/bin/sh\ntouch "%s/decoy-ran"\n' "$out" >"orvane-demo (deleted)"
  chmod +x "orvane-demo (deleted)"
  xdotool key --window "$(box_windows | head -n 1)" Return || fail "xdotool could not press Return"
  box="$(await_box "OPENGL DID NOT INIT")" || fail "no second box showing \"OPENGL DID NOT INIT\" appeared"
  [ "$(tr '\0' '\n' <"/proc/$box/cmdline" | head -n 1)" = "$run_folder/orvane-message-box" ] ||
    fail "the second box is not orvane-message-box beside the demo: $(tr '\0' ' ' <"/proc/$box/cmdline")"
  [ ! -e "$out/decoy-ran" ] || fail "the file named like the deleted executable ran"
  ;;
no-helper)
  cp "$demo" . || fail "cannot copy the demo into $run_folder"
  ./orvane-demo 2>"$out/stderr" &
  pid=$!
  await 5 grep -qF "OPENGL DID NOT INIT" "$out/stderr"
  grep -qF "BASIC SHADER DID NOT LOAD" "$out/stderr" || fail "\"BASIC SHADER DID NOT LOAD\" is not on standard error"
  grep -qF "OPENGL DID NOT INIT" "$out/stderr" || fail "\"OPENGL DID NOT INIT\" is not on standard error within 5 s"
  [ -z "$(box_windows)" ] || fail "a box window appeared without orvane-message-box: $(box_windows)"
  running "$pid" || fail "the demo ended after its boxes"
  # The first native window is replaced by an OpenGL one and kept hidden a
  # while: Escape goes to the shown window, again until the demo ends, for
  # ten seconds at most.
  for _ in $(seq 1 20); do
    window="$(xdotool search --onlyvisible --pid "$pid" --name '^Orvane Demo!$' 2>/dev/null | tail -n 1)"
    [ -n "$window" ] && xdotool key --window "$window" Escape 2>/dev/null
    await 1 ended "$pid" && break
  done
  await_exit 1 "$pid"
  code=$?
  pid=""
  [ "$code" -eq 1 ] || fail "exit code $code after Escape, not 1"
  ;;
leader-killed)
  "$demo" 2>"$out/stderr" &
  pid=$!
  box="$(await_box "BASIC SHADER DID NOT LOAD")" || fail "no box appeared"
  [ "$(group_members "$box" | wc -l)" -ge 2 ] || fail "the box $box has no process besides itself: $(group_members "$box")"
  # The windows of a killed process go with its connection; the next box
  # may come up at once, with the same window id.
  kill -KILL "$box"
  for _ in $(seq 1 10); do
    [ -z "$(group_members "$box")" ] && break
    sleep 0.1
  done
  [ -z "$(group_members "$box")" ] || fail "processes of the box's group outlived it by a second: $(group_members "$box")"
  grep -qF "BASIC SHADER DID NOT LOAD" "$out/stderr" || fail "the killed box's text is not on standard error"
  next="$(await_box "OPENGL DID NOT INIT")" || fail "the demo did not go on to its next box"
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null
  pid=""
  for _ in $(seq 1 10); do
    [ -z "$(box_windows)" ] && [ -z "$(group_members "$next")" ] && break
    sleep 0.1
  done
  [ -z "$(box_windows)" ] || fail "a window of the box outlived the demo by a second: $(box_windows)"
  [ -z "$(group_members "$next")" ] || fail "processes of the box's group outlived the demo by a second"
  ;;
descriptors)
  : >"$out/left-open"
  "$demo" 2>"$out/stderr" 7<"$out/left-open" &
  pid=$!
  box="$(await_box "BASIC SHADER DID NOT LOAD")" || fail "no box appeared"
  [ "$(readlink "/proc/$pid/fd/7")" = "$out/left-open" ] || fail "the demo itself did not get descriptor 7"
  for descriptor in /proc/"$box"/fd/*; do
    [ "$(readlink "$descriptor")" != "$out/left-open" ] || fail "the box has the caller's descriptor as ${descriptor##*/}"
  done
  ;;
answers-forever)
  cp "$demo" . || fail "cannot copy the demo into $run_folder"
  printf '#!/bin/sh\nexec yes 1 >&3\n' >orvane-message-box
  chmod +x orvane-message-box
  ./orvane-demo 2>"$out/stderr" &
  pid=$!
  for _ in $(seq 1 50); do
    grep -qF "OPENGL DID NOT INIT" "$out/stderr" && break
    sleep 0.1
  done
  grep -qF "BASIC SHADER DID NOT LOAD" "$out/stderr" || fail "\"BASIC SHADER DID NOT LOAD\" is not on standard error"
  grep -qF "OPENGL DID NOT INIT" "$out/stderr" || fail "\"OPENGL DID NOT INIT\" is not on standard error within 5 s"
  resident="$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")"
  [ "$resident" -lt 204800 ] || fail "the demo holds $resident kB"
  quit_with_escape "beside a box program that answers without end"
  ;;
closed-stderr | closed-all)
  cp "$demo" "$(dirname "$demo")/orvane-message-box" . || fail "cannot copy the demo into $run_folder"
  start_demo
  await_box "BASIC SHADER DID NOT LOAD" >/dev/null || fail "no box showing \"BASIC SHADER DID NOT LOAD\" appeared"
  xdotool key --window "$(box_windows | head -n 1)" Return || fail "xdotool could not press Return"
  await_box "OPENGL DID NOT INIT" >/dev/null || fail "no box showing \"OPENGL DID NOT INIT\" appeared"
  xdotool key --window "$(box_windows | head -n 1)" Return || fail "xdotool could not press Return"
  quit_with_escape "with the box program"
  rm orvane-message-box
  start_demo
  quit_with_escape "without the box program"
  ;;
stays-up)
  "$demo" 2>"$out/stderr" &
  pid=$!
  box="$(await_box "BASIC SHADER DID NOT LOAD")" || fail "no box appeared"
  sleep 7
  [ "$(box_up "BASIC SHADER DID NOT LOAD")" = "$box" ] || fail "the box $box is no longer up 7 s after it came"
  ! grep -qF "BASIC SHADER DID NOT LOAD" "$out/stderr" || fail "the text of a box that is up is on standard error"
  xdotool key --window "$(box_windows | head -n 1)" Return || fail "xdotool could not press Return"
  await_box "OPENGL DID NOT INIT" >/dev/null || fail "no box showing \"OPENGL DID NOT INIT\" appeared"
  ! grep -qF "BASIC SHADER DID NOT LOAD" "$out/stderr" || fail "the text of a box answered with OK is on standard error"
  ;;
hangs | hangs-closed)
  cp "$demo" . || fail "cannot copy the demo into $run_folder"
  printf '#!/bin/sh\ntrap "" TERM\nsleep 600 >/dev/null 2>&1\n' >orvane-message-box
  chmod +x orvane-message-box
  ./orvane-demo 2>"$out/stderr" &
  pid=$!
  window="$(await_window 10 --pid "$pid" --name '^Orvane Demo!$')" || fail "no demo window"
  box="$(await 10 box_showing "BASIC SHADER DID NOT LOAD")" || fail "no box program started"
  # Whatever the demo leaves of a box that never came is ended with the test.
  run_on_exit "kill -KILL -$box 2>/dev/null"
  group_gone() {
    [ -z "$(group_members "$1")" ]
  }
  if [ "$scenario" = hangs ]; then
    await 10 grep -qF "BASIC SHADER DID NOT LOAD" "$out/stderr" ||
      fail "the text of a box that never came is not on standard error within 10 s"
    await 2 group_gone "$box" || fail "processes of the box's group outlived it: $(group_members "$box")"
    box="$(await 10 box_showing "OPENGL DID NOT INIT")" || fail "the demo did not go on to its next box"
    run_on_exit "kill -KILL -$box 2>/dev/null"
    xdotool key --window "$window" Escape || fail "xdotool could not press Escape"
    text="OPENGL DID NOT INIT"
  else
    "$close_request" "Orvane Demo!" || fail "no window to ask to close"
    text="BASIC SHADER DID NOT LOAD"
  fi
  await_exit 3 "$pid"
  code=$?
  [ "$code" -ne 124 ] || fail "the demo still runs 3 s after it was asked to end under a box that never came"
  pid=""
  [ "$code" -eq 1 ] || fail "exit code $code, not 1"
  grep -qF "$text" "$out/stderr" || fail "\"$text\" is not on standard error"
  await 2 group_gone "$box" || fail "processes of the box's group outlived the demo: $(group_members "$box")"
  ;;
*)
  fail "unknown scenario $scenario"
  ;;
esac
echo "$scenario: passed"
