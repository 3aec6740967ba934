#!/usr/bin/env bash
# run_on_display.sh PREFIX PROGRAM [ARGUMENT...]
# run_in_wine.sh on a private X server of its own, for programs that open
# windows. Wine's processes in the prefix are ended before and after: they
# keep the display they were started on, which ends with the run.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
prefix="$(realpath -m "$1")"
stop_wine() {
  WINEPREFIX="$prefix" wineserver -k 2>/dev/null
  WINEPREFIX="$prefix" wineserver -w 2>/dev/null
}
export -f stop_wine
export prefix
stop_wine
"$here/../../tools/with-xvfb.sh" bash -c 'bash "$0" "$@"; status=$?; stop_wine; exit $status' "$here/run_in_wine.sh" "$@"
