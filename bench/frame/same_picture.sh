#!/usr/bin/env bash
# same_picture.sh FRAME_BENCH: the floor's hand copy of the program's GL
# stream draws what the program draws. Runs both modes for a few frames on
# this script's display and compares the checksums of their last pictures.
set -euo pipefail
frame_bench="$1"
picture() {
  "$frame_bench" --mode "$1" --frames 3 --warm-up 2 | sed -n 's/.* picture=\([0-9a-f]*\).*/\1/p'
}
ours="$(picture ours)"
floor="$(picture floor)"
[ -n "$ours" ] || { echo "FAIL: the program gave no picture checksum" >&2; exit 1; }
[ -n "$floor" ] || { echo "FAIL: the floor gave no picture checksum" >&2; exit 1; }
[ "$ours" = "$floor" ] || { echo "FAIL: the floor drew $floor, the program $ours" >&2; exit 1; }
echo "both drew the picture $ours"
