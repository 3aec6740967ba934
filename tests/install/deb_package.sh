#!/usr/bin/env bash
# deb_package.sh DEB VERSION CONTENTS
# The .deb's control fields (dpkg-deb --info): its name, VERSION, section,
# a description, and run-time dependencies on the shared libraries the demo
# links; and its files (dpkg-deb --contents), which must be exactly those
# listed in CONTENTS.
set -uo pipefail
deb="$1"
version="$2"
contents="$3"
failed=0

info="$(dpkg-deb --info "$deb")" || { echo "FAIL: dpkg-deb cannot read $deb" >&2; exit 1; }
for field in '^ Package: orvane-demo$' "^ Version: ${version//./\\.}$" '^ Section: graphics$' \
  '^ Architecture: ' '^ Maintainer: .+ <.+@.+>$' '^ Description: .{10,}' '^  .{10,}' \
  '^ Depends: .*libsdl2-2\.0-0' '^ Depends: .*libepoxy0' '^ Depends: .*libstdc\+\+6'; do
  if ! grep -qE "$field" <<<"$info"; then
    echo "FAIL: no line /$field/ in dpkg-deb --info" >&2
    failed=1
  fi
done

# Files and links, not folders: "./usr/bin/orvane-demo" a line.
listed="$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)"
if ! diff -u <(sort "$contents") <(echo "$listed") >&2; then
  echo "FAIL: the files of $deb differ from $contents (- expected, + found)" >&2
  failed=1
fi
[ "$failed" = 0 ] && echo "control fields and files as expected"
exit "$failed"
