#!/usr/bin/env bash
# run_in_wine.sh PREFIX PROGRAM [ARGUMENT...]
# Runs a Windows program in the Wine prefix PREFIX, preparing the prefix
# first if needed, with Wine's own messages off and Windows line ends turned
# into Unix ones; the exit code is the program's.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
prefix="$(realpath -m "$1")"
shift
bash "$here/prepare_prefix.sh" "$prefix" >/dev/null 2>&1 || { echo "could not prepare the Wine prefix $prefix" >&2; exit 1; }
WINEPREFIX="$prefix"
source "$here/wine_env.sh"
# Wine's own processes (the wineserver and its services) outlive a program
# for a while and keep the output they were started with. Started first here,
# away from the caller's output, they do not keep the caller waiting, and
# the next program within 30 seconds finds them running.
wineserver -p30 </dev/null >/dev/null 2>&1 || true
timeout 120 "$wine" cmd /c exit </dev/null >/dev/null 2>&1
timeout 600 "$wine" "$@" | tr -d '\r'
