#!/usr/bin/env bash
# Runs the built demo on a private headless weston (start it through
# tools/with-weston.sh: Wayland only, no X display) and drives it through the
# compositor's test module: typed keys, close requests and screenshots of the
# window's pixels on the output.
#   blackbox.sh SCENARIO DEMO SHADERS OUT PICTURE_CHECK
# final-picture: the final picture; a space shows the bare source pass, a
#   second one brings the final picture back; Escape gives exit code 1.
# close-request: closing the window gives exit code 1.
# compositor-drops: the compositor ends the demo's connection, and with it the
#   window (a compositor cannot take one surface from its client): the demo
#   ends as when its display goes away, exit code 2 within three seconds,
#   with one line on standard error that tells of it.
# compositor-drops-under-a-box: the same while the first of the boxes of a
#   missing "basic.vp" is up (the real zenity); no zenity is left.
# missing-basic-shader: without "basic.vp" both texts reach standard error,
#   "BASIC SHADER DID NOT LOAD" first, the loop keeps running, and Escape
#   gives exit code 1.
# boxes-over-the-window: the same with a zenity that stands for a box: while
#   "shown" it takes a screenshot of the top window, which must be the demo's
#   (a Wayland window appears only with a frame, and the boxes come before
#   the first one), then exits 1 as zenity does where it shows nothing, so
#   both texts reach standard error too.
# boxes-closed-by-escape: the same with the real zenity, each box closed by
#   Escape, which Win32 takes for OK: the texts were shown, so neither reaches
#   standard error.
# Screenshots and standard error are left in OUT; PICTURE_CHECK (tests/support)
# checks them.
set -uo pipefail
scenario="$1"
demo="$2"
shaders="$3"
out="$4"
picture_check="$5"

key_space=57
key_escape=1

source "$(dirname "${BASH_SOURCE[0]}")/../support/helpers.sh"

# check_picture final|source PPM: the regions that every frame of that pass shows.
check_picture() {
  "$picture_check" "$1" "$2" 2>"$2.why"
}

control() {
  echo "$*" >"$ORVANE_WESTON_CONTROL" || fail "cannot write to the compositor's control FIFO"
}

shot_number=0
# shoot NAME: a screenshot of the window in OUT/NAME-N.ppm; prints its path.
shoot() {
  shot_number=$((shot_number + 1))
  local path="$out/$1-$shot_number.ppm"
  control "shot $path"
  await 5 test -f "$path" && echo "$path"
}

# await_picture final|source: screenshots until one passes, for up to ten seconds.
await_picture() {
  local path="" deadline=$((SECONDS + 10))
  while [ "$SECONDS" -lt "$deadline" ]; do
    running "$pid" || fail "the demo ended while waiting for the $1 picture"
    path="$(shoot "$1")" || fail "the compositor wrote no screenshot (log: $WESTON_LOG)"
    check_picture "$1" "$path" && return 0
    sleep 0.2
  done
  fail "no $1 picture within ten seconds; last: $path: $(cat "$path.why")"
}

# box_up N: the Nth box's zenity runs and its window is the top one (neither
# the demo's window nor the bare output).
box_up() {
  local zenity_pid size
  zenity_pid="$(sed -n "$1p" "$out/zenity-pids")"
  [ -n "$zenity_pid" ] && running "$zenity_pid" || return 1
  # In this shell, so that each screenshot gets a name of its own.
  shoot box >/dev/null || return 1
  size="$(head -c 32 "$out/box-$shot_number.ppm" | sed -n 2p)"
  [ "$size" != "1024 768" ] && [ "$size" != "1280 1024" ]
}

# await_demo_exit WHAT: the demo ends within ten seconds of WHAT, with exit code 1.
await_demo_exit() {
  local status
  await_exit 10 "$pid"
  status=$?
  [ "$status" != 124 ] || fail "the demo still runs ten seconds after $1"
  [ "$status" = 1 ] || fail "exit code $status after $1, expected 1"
}

[ -n "${ORVANE_WESTON_CONTROL:-}" ] && [ -n "${WAYLAND_DISPLAY:-}" ] || fail "start this through tools/with-weston.sh"
[ -z "${DISPLAY:-}" ] || fail "an X display is set; the run must be Wayland alone"
source "$(dirname "${BASH_SOURCE[0]}")/../support/run_folder.sh"
folder_scenario="$scenario"
case "$scenario" in
boxes-over-the-window | boxes-closed-by-escape | compositor-drops-under-a-box) folder_scenario=missing-basic-shader ;;
esac
prepare_run_folder "$folder_scenario" "$shaders" "$out" "$(dirname "$demo")"

# Without zenity SDL cannot show a box on Wayland; PATH holds none here but
# the stand-in.
path=/nonexistent
if [ "$scenario" = boxes-over-the-window ]; then
  path="$out/stub:/usr/bin:/bin"
  mkdir -p "$out/stub"
  cat >"$out/stub/zenity" <<STUB
#!/bin/sh
echo "shot $out/at-box-\$\$.ppm" >"\$ORVANE_WESTON_CONTROL"
for _ in \$(seq 1 50); do [ -f "$out/at-box-\$\$.ppm" ] && break; sleep 0.1; done
exit 1
STUB
  chmod +x "$out/stub/zenity"
elif [ "$scenario" = boxes-closed-by-escape ] || [ "$scenario" = compositor-drops-under-a-box ]; then
  zenity="$(command -v zenity)" || fail "no zenity here (tools/setup.sh installs it)"
  path="$out/stub:/usr/bin:/bin"
  mkdir -p "$out/stub"
  : >"$out/zenity-pids"
  cat >"$out/stub/zenity" <<STUB
#!/bin/sh
echo \$\$ >>"$out/zenity-pids"
exec "$zenity" "\$@"
STUB
  chmod +x "$out/stub/zenity"
fi

cd "$run_folder" || fail "no folder $run_folder"
timeout 60 env PATH="$path" "$demo" 2>"$out/stderr" &
pid=$!
stop_on_exit "$pid"

case "$scenario" in
final-picture)
  await_picture final
  control "tap $key_space"
  await_picture source
  control "tap $key_space"
  await_picture final
  control "tap $key_escape"
  await_demo_exit Escape
  ;;
close-request)
  await_picture final
  control close
  await_demo_exit "the close request"
  ;;
compositor-drops | compositor-drops-under-a-box)
  lost_line="The Wayland display $WAYLAND_DISPLAY went away"
  if [ "$scenario" = compositor-drops ]; then
    await_picture final
  else
    await 15 box_up 1 || fail "the first box did not come up: $(cat "$out/stderr")"
  fi
  # $pid is timeout's; the demo is its child.
  demo_pid="$(ps -o pid= --ppid "$pid" | tr -d ' ')"
  [ -n "$demo_pid" ] || fail "no demo process under $pid"
  control "drop $demo_pid"
  await_exit 3 "$pid"
  status=$?
  [ "$status" != 124 ] || fail "the demo still runs three seconds after its connection ended"
  [ "$status" = 2 ] || fail "exit code $status after the connection ended, expected 2: $(cat "$out/stderr")"
  [ "$(grep -c -F "$lost_line" "$out/stderr")" = 1 ] ||
    fail "standard error does not tell once that the display went away: $(cat "$out/stderr")"
  if [ -f "$out/zenity-pids" ]; then
    # A zombie that no one reaped yet has no executable any more.
    zenity_gone() {
      [ ! -e "/proc/$1/exe" ]
    }
    while read -r zenity_pid; do
      await 1 zenity_gone "$zenity_pid" || fail "zenity $zenity_pid outlived the demo by a second"
    done <"$out/zenity-pids"
  fi
  ;;
boxes-closed-by-escape)
  for box in 1 2; do
    await 15 box_up "$box" || fail "box $box did not come up: $(cat "$out/stderr")"
    control "tap $key_escape"
    await 5 ended "$(sed -n "${box}p" "$out/zenity-pids")" || fail "Escape did not close box $box"
  done
  # The demo drops its keys until it has heard that the box ended.
  escape_until_ended() {
    control "tap $key_escape"
    sleep 0.4
    ended "$pid"
  }
  await 10 escape_until_ended
  await_demo_exit Escape
  ! grep -q 'DID NOT' "$out/stderr" ||
    fail "a box closed by Escape counts as never shown; standard error holds: $(cat "$out/stderr")"
  ;;
missing-basic-shader | boxes-over-the-window)
  both_texts() {
    [ "$(grep -c 'DID NOT' "$out/stderr")" -ge 2 ] && return 0
    running "$pid" || fail "the demo ended: $(cat "$out/stderr")"
    return 1
  }
  await 10 both_texts
  expected=$'Orvane Demo!: BASIC SHADER DID NOT LOAD\nOrvane Demo!: OPENGL DID NOT INIT'
  [ "$(grep 'DID NOT' "$out/stderr")" = "$expected" ] ||
    fail "standard error holds, instead of both texts in order: $(cat "$out/stderr")"
  if [ "$scenario" = boxes-over-the-window ]; then
    shots=("$out"/at-box-*.ppm)
    [ "${#shots[@]}" = 2 ] && [ -f "${shots[0]}" ] || fail "the stand-in took no screenshot for each box"
    for shot in "${shots[@]}"; do
      [ "$(head -c 32 "$shot" | sed -n 2p)" = "1024 768" ] ||
        fail "the demo's window was not on screen under the box ($shot: $(head -c 32 "$shot" | sed -n 2p))"
    done
  fi
  shoot after-texts >/dev/null || fail "no window to take a screenshot of"
  sleep 1
  running "$pid" || fail "the demo ended after the texts"
  shoot still-running >/dev/null || fail "no window to take a screenshot of"
  control "tap $key_escape"
  await_demo_exit Escape
  ;;
*)
  fail "unknown scenario $scenario"
  ;;
esac
echo "$scenario: passed"
