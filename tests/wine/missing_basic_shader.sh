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
expect_setup_failure_boxes
echo "both boxes shown in order and dismissed with Return, Escape gave exit code 1"
