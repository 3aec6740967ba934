#!/usr/bin/env bash
# deb_package.sh DEB CONTENTS TREE FIELD...
# The .deb's control fields (dpkg-deb --info): each FIELD a regular
# expression that some line must match, or, after a "!", that no line may.
# Its files (dpkg-deb --contents), which must be exactly those listed in
# CONTENTS; a line there that ends in "/" stands for the files that the
# install tree TREE has in that folder, so that the package takes the
# folder whole.
set -uo pipefail
deb="$1"
contents="$2"
tree="$3"
shift 3
failed=0

info="$(dpkg-deb --info "$deb")" || { echo "FAIL: dpkg-deb cannot read $deb" >&2; exit 1; }
for field in "$@"; do
  if [ "${field:0:1}" = "!" ]; then
    if grep -qE "${field:1}" <<<"$info"; then
      echo "FAIL: a line /${field:1}/ in dpkg-deb --info" >&2
      failed=1
    fi
  elif ! grep -qE "$field" <<<"$info"; then
    echo "FAIL: no line /$field/ in dpkg-deb --info" >&2
    failed=1
  fi
done

# Files and links, not folders: "./usr/bin/orvane-demo" a line.
expected() {
  local line
  while read -r line; do
    case "$line" in
    */) (cd "$tree/${line#./usr/}" && find . ! -type d | sed "s|^\./|$line|") ;;
    *) echo "$line" ;;
    esac
  done <"$contents"
}
listed="$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)"
if ! diff -u <(expected | sort -u) <(echo "$listed") >&2; then
  echo "FAIL: the files of $deb differ from $contents (- expected, + found)" >&2
  failed=1
fi
[ "$failed" = 0 ] && echo "control fields and files as expected"
exit "$failed"
