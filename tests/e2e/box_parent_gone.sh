#!/usr/bin/env bash
# Starts the box program on this script's display (start it through
# tools/with-xvfb.sh) for a parent that has already ended, as when the layer's
# process dies before the box program could ask for a death signal. The box
# program must end at once, with no box shown and nothing answered.
#   box_parent_gone.sh BOX_PROGRAM OUT
set -uo pipefail
box="$1"
out="$2"
source "$(dirname "${BASH_SOURCE[0]}")/../support/helpers.sh"

rm -rf "$out" && mkdir -p "$out" || fail "cannot make $out"
sleep 0 &
gone=$!
wait "$gone"

start=$SECONDS
timeout 5 "$box" "$gone" x11 information "Parent gone" "A box for an ended parent" 3>"$out/answer"
status=$?
elapsed=$((SECONDS - start))
[ "$elapsed" -le 2 ] || fail "the box program for the ended parent $gone was up for $elapsed s"
[ ! -s "$out/answer" ] || fail "the box program answered \"$(cat "$out/answer")\""
echo "the box program for an ended parent ended at once (status $status) and answered nothing"
