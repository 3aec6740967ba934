#!/usr/bin/env bash
# Space under Wine switches to the bare source pass, as on Linux, and a second
# space switches back to the final picture; Escape then ends with exit code 1.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

linux_reference "$ORVANE_PICTURES/source-linux.ppm" space

start_windows_demo "$ORVANE_WINDOWS_DIST"
window="$(wait_for_window 'Orvane Demo!')" || exit 1
sleep 1
xdotool key space
sleep 0.5
screenshot "$window" "$ORVANE_PICTURES/source-wine.ppm"
xdotool key space
sleep 0.5
screenshot "$window" "$ORVANE_PICTURES/final-again-wine.ppm"
xdotool key Escape
wait_for_exit 1

compare_pictures source "$ORVANE_PICTURES/source-wine.ppm" "$ORVANE_PICTURES/source-linux.ppm"
compare_pictures final "$ORVANE_PICTURES/final-again-wine.ppm"
echo "space showed the source pass and then the final picture, Escape gave exit code 1"
