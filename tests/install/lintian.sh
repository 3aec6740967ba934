#!/usr/bin/env bash
# lintian.sh OUT DEB...
# Debian's checker on the packages: no error and no warning, none of its
# hardening hints (which it reports only as information), and each override
# the packages ship given its reason in a comment right above it and hiding
# no tag lintian counts as an error. OUT is a
# scratch folder for the unpacked overrides.
set -uo pipefail
out="$1"
shift
failed=0

report="$(lintian --display-info --fail-on error,warning "$@")" || {
  echo "FAIL: lintian reports errors or warnings, or did not run" >&2
  failed=1
}
echo "$report"
if grep -E '^I: [^ ]+ hardening-' <<<"$report" >&2; then
  echo "FAIL: the program lacks hardening Debian builds with" >&2
  failed=1
fi

rm -rf "$out"
mkdir -p "$out/tree"
for deb in "$@"; do
  dpkg-deb -x "$deb" "$out/tree" || { echo "FAIL: cannot unpack $deb" >&2; exit 1; }
done
for overrides in "$out"/tree/usr/share/lintian/overrides/*; do
  [ -e "$overrides" ] || continue
  if awk '!/^#/ && NF && previous !~ /^#/ {bad = 1; print FILENAME ": no reason above: " $0} {previous = $0} END {exit !bad}' \
    "$overrides" >&2; then
    failed=1
  fi
  for tag in $(awk '!/^#/ && NF {sub(/^[^:]*: */, ""); print $1}' "$overrides"); do
    if lintian-explain-tags "$tag" | grep -q '^N: *Visibility: error'; then
      echo "FAIL: $(basename "$overrides") overrides $tag, an error" >&2
      failed=1
    fi
  done
done
[ "$failed" = 0 ] && echo "lintian: no error, no warning, no hardening hint; every override with its reason"
exit "$failed"
