#!/usr/bin/env bash
# The Windows release archive: cpack makes the .zip from the cross build
# (ORVANE_WINDOWS_BUILD), named for the version (ORVANE_VERSION); it unpacks
# to one folder of the same name, whose orvane-demo.exe passes the
# final-picture scenario there.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
name="orvane-demo-$ORVANE_VERSION-windows-x86_64"
work="$ORVANE_PICTURES/zip"
source "$here/../support/helpers.sh"

rm -rf "$work"
mkdir -p "$work/unpacked" || fail "cannot create $work"
cpack --config "$ORVANE_WINDOWS_BUILD/CPackConfig.cmake" -B "$work/package" >/dev/null ||
  fail "cpack could not make the archive"
[ -f "$work/package/$name.zip" ] || fail "no $name.zip among: $(ls "$work/package")"
(cd "$work/unpacked" && cmake -E tar xf "$work/package/$name.zip") || fail "$name.zip does not unpack"
[ "$(ls "$work/unpacked")" = "$name" ] || fail "$name.zip unpacks to $(ls "$work/unpacked"), not to the one folder $name"
grep -q "^MIT License" "$work/unpacked/$name/LICENSE" 2>/dev/null || fail "$name.zip holds no MIT licence (LICENSE)"

ORVANE_WINDOWS_DIST="$work/unpacked/$name" exec bash "$here/final_picture.sh"
