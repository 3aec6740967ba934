#!/usr/bin/env bash
# The Windows build under Wine on a context that offers only OpenGL VERSION
# (below 2.0; Wine's OpenGL passes MESA_GL_VERSION_OVERRIDE on to Mesa), all
# files present: "BASIC SHADER DID NOT LOAD", then "OPENGL DID NOT INIT", each
# dismissed with Return, and the demo keeps running until Escape gives exit
# code 1.
#   old_opengl.sh VERSION
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

folder="$scratch/dist"
cp -r "$ORVANE_WINDOWS_DIST" "$folder"

export MESA_GL_VERSION_OVERRIDE="$1"
start_windows_demo "$folder"
window="$(wait_for_window 'Orvane Demo!')" || exit 1
expect_setup_failure_boxes
echo "OpenGL $1: both boxes shown in order and dismissed with Return, Escape gave exit code 1"
