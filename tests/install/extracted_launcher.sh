#!/usr/bin/env bash
# extracted_launcher.sh ARCHIVE LAUNCHER SHADERS OUT PICTURE_CHECK
# Unpacks a release archive into OUT/tree, as a user may anywhere (a .deb
# with dpkg-deb -x, a .tar.gz with tar), and runs the final-picture scenario
# of tests/scene/blackbox.sh on its launcher, LAUNCHER inside the archive,
# started from an empty folder, once the box program is found beside the
# program. Runs on the display it is given.
set -euo pipefail
archive="$1"
launcher="$2"
shaders="$3"
out="$4"
picture_check="$5"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

rm -rf "$out"
mkdir -p "$out/tree" "$out/elsewhere"
case "$archive" in
*.deb) dpkg-deb -x "$archive" "$out/tree" ;;
*.tar.gz) tar -xzf "$archive" -C "$out/tree" ;;
*)
  echo "FAIL: no way to unpack $archive" >&2
  exit 1
  ;;
esac
[ -x "$out/tree/$launcher" ] || { echo "FAIL: $archive holds no launcher $launcher" >&2; exit 1; }
helper="$(dirname "$out/tree/$launcher")/../libexec/orvane-demo/orvane-message-box"
[ -x "$helper" ] || { echo "FAIL: $archive holds no box program beside the program ($helper)" >&2; exit 1; }
exec bash "$here/../scene/blackbox.sh" final-picture "$out/tree/$launcher" "$shaders" "$out/pictures" "$picture_check" "$out/elsewhere"
