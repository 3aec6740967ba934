#!/usr/bin/env bash
# The Windows build under Wine opens "Orvane Demo!", draws the final picture
# as the Linux build does, and ends with exit code 1 on Escape.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

linux_reference "$ORVANE_PICTURES/final-linux.ppm"

start_windows_demo "$ORVANE_WINDOWS_DIST"
window="$(wait_for_window 'Orvane Demo!')" || exit 1
sleep 1
screenshot "$window" "$ORVANE_PICTURES/final-wine.ppm"
xdotool key Escape
wait_for_exit 1

compare_pictures final "$ORVANE_PICTURES/final-wine.ppm" "$ORVANE_PICTURES/final-linux.ppm"
echo "window shown, final picture agrees with Linux, Escape gave exit code 1"
