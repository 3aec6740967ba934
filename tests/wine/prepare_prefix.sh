#!/usr/bin/env bash
# Creates the Wine prefix of the scenarios once: wineboot (slow on its first
# run), then crash dialogs off, so that a crashing program exits instead of
# waiting for someone to close winedbg's window. A prefix that finished its
# set-up before is kept. Wineboot needs no display.
set -euo pipefail
prefix="$(realpath -m "$1")"
ready="$prefix/.orvane-ready"
[ -f "$ready" ] && exit 0

# Test discovery and the tests may ask for the prefix at the same time.
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
[ -f "$ready" ] && exit 0

WINEPREFIX="$prefix"
source "$(dirname "${BASH_SOURCE[0]}")/wine_env.sh"
rm -rf "$prefix"
timeout 240 "$wine" wineboot --init
timeout 60 "$wine" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f
timeout 60 wineserver -w
touch "$ready"
