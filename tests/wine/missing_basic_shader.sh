#!/usr/bin/env bash
# Without "basic.vp" the Windows build under Wine shows "BASIC SHADER DID NOT
# LOAD" and then "OPENGL DID NOT INIT", each dismissed with Return, and keeps
# running until Escape ends it with exit code 1.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

folder="$scratch/dist"
cp -r "$ORVANE_WINDOWS_DIST" "$folder"
rm "$folder/basic.vp"

start_windows_demo "$folder"
window="$(wait_for_window 'Orvane Demo!')" || exit 1
# Wine's message box takes keys from the focused window, as typed on the
# keyboard (XTEST); it ignores keys sent to a window as synthetic events.
wait_for_message_box 'Orvane Demo!' 'BASIC SHADER DID NOT LOAD'
xdotool key Return
wait_for_message_box 'Orvane Demo!' 'OPENGL DID NOT INIT'
xdotool key Return
for _ in $(seq 1 20); do
  [ -z "$(message_boxes)" ] && break
  sleep 0.5
done
[ -z "$(message_boxes)" ] || fail "a box is still shown after two Returns: $(message_boxes)"
sleep 0.5
kill -0 "$demo_pid" 2>/dev/null || fail "the demo ended after the boxes were dismissed"
xdotool key Escape
wait_for_exit 1
echo "both boxes shown in order and dismissed with Return, Escape gave exit code 1"
