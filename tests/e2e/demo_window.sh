#!/usr/bin/env bash
# Starts the demo from its folder on this script's display, finds its window,
# checks its size, presses space (the background away from the cube turns
# from the final pass's grey to the source pass's blue) and Escape, and
# expects exit code 1. Run it through tools/with-xvfb.sh so that the display
# is private.
set -uo pipefail
demo="$1"

fail() {
  echo "FAIL: $*" >&2
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  exit 1
}

cd "$(dirname "$demo")" || fail "no folder for $demo"
timeout 60 "./$(basename "$demo")" &
pid=$!

window=""
for _ in $(seq 1 100); do
  window="$(xdotool search --onlyvisible --name '^Orvane Demo!$' 2>/dev/null | head -n 1)"
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the demo ended before its window appeared"
  sleep 0.1
done
[ -n "$window" ] || fail "no window named \"Orvane Demo!\" appeared"

geometry="$(xwininfo -id "$window")"
width="$(awk '/^ *Width:/ {print $2}' <<<"$geometry")"
height="$(awk '/^ *Height:/ {print $2}' <<<"$geometry")"
[ "$width" = 1024 ] && [ "$height" = 768 ] || fail "window is ${width}x${height}, not 1024x768"

# The colour of one pixel near the window's top-right corner, as #RRGGBB.
background() {
  import -window "$window" -depth 8 -crop 1x1+1000+20 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' | head -n 1
}

# Waits up to five seconds for the background to become the given colour.
expect_background() {
  local seen=""
  for _ in $(seq 1 50); do
    seen="$(background)"
    [ "$seen" = "$1" ] && return 0
    sleep 0.1
  done
  fail "$2: background is ${seen:-unreadable}, expected $1"
}

expect_background "#808080" "before space"
xdotool key --window "$window" space || fail "xdotool could not press space"
expect_background "#0000FF" "after space"
kill -0 "$pid" 2>/dev/null || fail "the demo ended on space"
xdotool key --window "$window" Escape || fail "xdotool could not press Escape"

wait "$pid"
status=$?
[ "$status" = 1 ] || fail "exit code $status, expected 1"
echo "window ${width}x${height}, space switched to the source pass, Escape ended it with exit code 1"
