#!/usr/bin/env bash
# run_on_display.sh PREFIX PROGRAM [ARGUMENT...]
# run_in_wine.sh on a private X server of its own, for programs that open
# windows. Wine's processes in the prefix are ended before and after: they
# keep the display they were started on, which ends with the run.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
WINEPREFIX="$(realpath -m "$1")"
source "$here/wine_env.sh"
stop_wine() {
  wineserver -k 2>/dev/null
  wineserver -w 2>/dev/null
}
export -f stop_wine
stop_wine
"$here/../../tools/with-xvfb.sh" bash -c 'bash "$0" "$@"; status=$?; stop_wine; exit $status' "$here/run_in_wine.sh" "$@"
