#!/usr/bin/env bash
# Runs the built demo without "basic.vp" on this script's display (start it
# through tools/with-xvfb.sh), so that its first set-up box comes up, and
# checks what becomes of the box's process, orvane-message-box.
#   message_box.sh killed   DEMO SHADERS OUT
#   message_box.sh replaced DEMO SHADERS OUT
#   message_box.sh no-helper DEMO SHADERS OUT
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
set -uo pipefail
scenario="$1"
demo="$2"
shaders="$3"
out="$4"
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
*)
  fail "unknown scenario $scenario"
  ;;
esac
echo "$scenario: passed"
