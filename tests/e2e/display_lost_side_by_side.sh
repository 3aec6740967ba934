#!/usr/bin/env bash
# display_lost.sh many times at once, the load under which a GL driver that
# blocks in its swap once hid the display's loss: ROUNDS rounds of COPIES
# copies side by side. Prints each failure and the count; exits 1 on any.
#   display_lost_side_by_side.sh COPIES ROUNDS DEMO
# (For zink: MESA_LOADER_DRIVER_OVERRIDE=zink LIBGL_ALWAYS_SOFTWARE=1.)
set -uo pipefail
copies="$1"
rounds="$2"
demo="$3"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT

failed=0
for round in $(seq 1 "$rounds"); do
  for copy in $(seq 1 "$copies"); do
    timeout -k 5 60 bash "$here/display_lost.sh" "$demo" >"$logs/$copy" 2>&1 &
  done
  for copy in $(seq 1 "$copies"); do
    if ! wait -n; then
      failed=$((failed + 1))
    fi
  done
  grep -h '^FAIL' "$logs"/* | sed "s/^/round $round: /"
done
echo "$failed of $((copies * rounds)) runs failed ($copies side by side)"
[ "$failed" = 0 ]
