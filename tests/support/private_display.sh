#!/usr/bin/env bash
# private_display.sh WITH_XVFB
# The server of tools/with-xvfb.sh keeps every connection while clients come
# and go. An X server that resets when its last client leaves closes the
# connections that arrive during the reset, and a program starting then finds
# no display. Several clients connecting and leaving at once hit that often.
set -uo pipefail
clients=3
connections=300

if [ "${1:-}" != --clients ]; then
  exec "$1" bash "${BASH_SOURCE[0]}" --clients
fi

connect() {
  local lost=0
  for _ in $(seq 1 "$connections"); do
    xdotool getdisplaygeometry >/dev/null 2>&1 || lost=$((lost + 1))
  done
  echo "$lost"
}

results="$(mktemp -d)"
trap 'rm -rf "$results"' EXIT
for client in $(seq 1 "$clients"); do
  connect >"$results/$client" &
done
wait
lost="$(awk '{ sum += $1 } END { print sum }' "$results"/*)"
if [ "$lost" != 0 ]; then
  echo "FAIL: $lost of $((clients * connections)) connections lost" >&2
  exit 1
fi
echo "$((clients * connections)) connections from $clients clients at once, none lost"
