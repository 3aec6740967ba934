#!/usr/bin/env bash
# Another X client destroys the demo's window (xdotool windowclose, that is
# XDestroyWindow) while the demo draws, RUNS times, on this script's display
# (start it through tools/with-xvfb.sh, and tools/with-openbox.sh for a window
# manager):
#   window_destroyed.sh drawing|box|stopped-box DEMO SHADERS OUT RUNS
# drawing: the demo runs its scene; box: its first set-up box is up (no
# "basic.vp"); stopped-box: that box's whole process group is stopped
# (SIGSTOP), so that only a SIGKILL ends it. Each run ends within 3 s of the destruction with exit code 1,
# as after a close, never by a signal; standard error has the one line that
# tells of it and no report of an X error (for box also the box's texts,
# which were never answered); no process run from the demo's folder and no
# window titled "Orvane Demo!" is left.
set -uo pipefail
scenario="$1"
demo="$2"
shaders="$3"
out="$4"
runs="$5"
pid=""
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null' EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -f "$out/stderr" ] && sed 's/^/  stderr: /' "$out/stderr" >&2
  exit 1
}

source "$(dirname "${BASH_SOURCE[0]}")/../support/run_folder.sh"
case "$scenario" in
drawing) prepare_run_folder drawing "$shaders" "$out" "$out/run"
  mkdir -p "$run_folder" && cp "$shaders"/*.vp "$shaders"/*.fp "$run_folder/" || fail "no shader files in $shaders" ;;
box | stopped-box) prepare_run_folder missing-basic-shader "$shaders" "$out" "" ;;
*) fail "unknown scenario $scenario" ;;
esac
cp "$demo" "$(dirname "$demo")/orvane-message-box" "$run_folder/" || fail "cannot copy the demo into $run_folder"
cd "$run_folder" || fail "no folder $run_folder"

# Processes whose executable lies in the run folder (the demo, its box).
left_processes() {
  find /proc -maxdepth 2 -name exe -lname "$run_folder/*" 2>/dev/null | cut -d/ -f3
}

titled_windows() {
  xwininfo -root -tree 2>/dev/null | grep -F '"Orvane Demo!"' | awk '{print $1}'
}

# The demo's 1024x768 window, and for box the box's window beside it.
await_windows() {
  local window
  for _ in $(seq 1 100); do
    window="$(xwininfo -root -tree 2>/dev/null | grep -F '"Orvane Demo!"' | grep -E ' 1024x768\+' | awk '{print $1}' | head -n 1)"
    if [ -n "$window" ] && { [ "$scenario" = drawing ] || [ "$(titled_windows | wc -l)" -ge 2 ]; }; then
      echo "$window"
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

for run in $(seq 1 "$runs"); do
  ./orvane-demo 2>"$out/stderr" &
  pid=$!
  window="$(await_windows)" || fail "run $run: the demo's windows did not appear"
  # Some frames first, so that the destruction meets the loop drawing.
  sleep 0.3
  if [ "$scenario" = stopped-box ]; then
    box="$(ps -o pid= --ppid "$pid" | head -n 1 | tr -d ' ')"
    [ -n "$box" ] || fail "run $run: no box process"
    kill -STOP -- "-$box" || fail "run $run: cannot stop the box's group $box"
  fi
  xdotool windowclose "$window" || fail "run $run: xdotool could not destroy window $window"
  for _ in $(seq 1 30); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "run $run: the demo still runs 3 s after its window was destroyed"
  wait "$pid"
  code=$?
  pid=""
  [ "$code" -eq 1 ] || fail "run $run: exit code $code (above 128: a signal), not 1"
  [ "$(grep -cF 'Another program destroyed the window "Orvane Demo!"' "$out/stderr")" -eq 1 ] ||
    fail "run $run: standard error does not tell once of the destruction"
  grep -q "X server refused" "$out/stderr" && fail "run $run: an X error was reported"
  for _ in $(seq 1 10); do
    [ -z "$(titled_windows)" ] && [ -z "$(left_processes)" ] && break
    sleep 0.1
  done
  [ -z "$(titled_windows)" ] || fail "run $run: windows outlived the demo by a second: $(titled_windows)"
  [ -z "$(left_processes)" ] || fail "run $run: processes outlived the demo by a second: $(left_processes)"
done
echo "$scenario: $runs runs passed"
