#!/usr/bin/env bash
# linux_reference.sh FILE [KEY]
# The reference picture of a Wine scenario: the Linux demo's window one
# second after it appeared, after pressing KEY if given; then Escape, which
# must end it with exit code 1. Runs on the display it is given.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

start_demo "$(dirname "$ORVANE_LINUX_DEMO")" "$ORVANE_LINUX_DEMO"
window="$(wait_for_window 'Orvane Demo!')" || exit 1
sleep 1
if [ -n "${2:-}" ]; then
  xdotool key --window "$window" "$2"
  sleep 0.5
fi
screenshot "$window" "$1"
xdotool key --window "$window" Escape
wait_for_exit 1
