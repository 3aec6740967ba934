#!/usr/bin/env bash
# Runs the built demo on this script's display (start it through
# tools/with-xvfb.sh, so that the display is private) and checks what it
# shows through screenshots, driving it with xdotool.
#   blackbox.sh final-picture        DEMO SHADERS OUT PICTURE_CHECK [FOLDER]
#   blackbox.sh missing-basic-shader DEMO SHADERS OUT PICTURE_CHECK
# final-picture: run from FOLDER, by default the demo's own folder, where the
# build puts the shader files (DEMO may be a launcher that finds them from
# anywhere); a 1024x768 window with grey corners and a cube that shows the
# copied source pass (picture_check final);
# space shows the source pass alone; Escape ends the program with exit code 1.
# missing-basic-shader: "basic.vp" is absent; two boxes captioned with the
# window's title appear one after the other, Return dismisses each, the
# program keeps running and Escape ends it with exit code 1. Standard error
# says why the shader did not load. So also for broken-basic-shader (a
# syntax error in "basic.fp", the driver's log on standard error) and
# unreadable-basic-shader ("basic.vp" a folder).
# gl-1.4, gl-1.1: every file is there, but the context offers only that
# OpenGL version (MESA_GL_VERSION_OVERRIDE): the same two boxes as
# missing-basic-shader, and the same end.
# final-picture-16-bit: final-picture on a screen of 16 bits per pixel
# (XVFB_SCREEN), whose colours may have only 5, 6 and 5 bits.
# screen-8-bit: a screen with no GL visual: one box ("OPENGL DID NOT INIT",
# the only box that comes alone), the window stays up, Escape gives exit 1;
# standard error gives SDL's reason.
# indirect-glx: the same with indirect GLX (LIBGL_ALWAYS_INDIRECT=1), whose
# context the server refuses (SDL's reason on standard error), or (with the
# server's +iglx) makes but cannot describe: its version strings are empty.
# BLACKBOX_IGNORED_SIGNAL (e.g. CHLD): the demo starts with that signal
# ignored, as some shells and supervisors start programs.
# Screenshots are left in OUT; PICTURE_CHECK (tests/support) probes them.
set -uo pipefail
scenario="$1"
demo="$2"
shaders="$3"
out="$4"
picture_check="$5"

demo_environment=()
case "$scenario" in
gl-*) demo_environment=("MESA_GL_VERSION_OVERRIDE=${scenario#gl-}") ;;
indirect-glx) demo_environment=(LIBGL_ALWAYS_INDIRECT=1) ;;
esac

source "$(dirname "${BASH_SOURCE[0]}")/../support/helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/run_folder.sh"
prepare_run_folder "$scenario" "$shaders" "$out" "${6:-$(dirname "$demo")}"

# box_window EXCEPT...: the id of a window titled like the demo's other than
# the ids given.
box_window() {
  local id size
  while read -r id size; do
    printf '%s\n' "$@" | grep -qx "$id" || {
      echo "$id"
      return 0
    }
  done < <(demo_titled_windows)
  return 1
}

# gone ID: whether no window titled like the demo's has that id.
gone() {
  ! demo_titled_windows | grep -q "^$1 "
}

shoot() {
  import -window "$1" "$out/$2.png" || fail "no screenshot of window $1"
}

# Pixel (x, y) of a screenshot, counted from the top left, is (is-not: is
# not) the colour "r g b", every channel within channel_tolerance.
probe() {
  "$picture_check" --channel-tolerance "$channel_tolerance" "$1" "$out/$2.png" "$3" "$4" $5
}

expect_pixel() {
  probe is "$@" || fail "$1: wrong pixel"
}

reject_pixel() {
  probe is-not "$@" || fail "$1: wrong pixel"
}

same_image() {
  "$picture_check" same "$out/$1.png" "$out/$2.png"
}

# Dark pixels of a screenshot: the ink of a box's text and button.
ink() {
  "$picture_check" ink "$out/$1.png"
}

# Takes screenshots of a window until pixel (x, y) is the colour, for up to ten seconds.
await_pixel() {
  local id="$1" name="$2" x="$3" y="$4" want="$5"
  for _ in $(seq 1 50); do
    shoot "$id" "$name"
    probe is "$name" "$x" "$y" "$want" 2>/dev/null && return 0
    sleep 0.2
  done
  probe is "$name" "$x" "$y" "$want"
  fail "$name: pixel ($x, $y) did not turn ($want)"
}

# zink's software path presents through X_PutImage, which the server refuses
# (BadMatch) on a 16-bit screen, and the window stays black: a driver limit.
if [ "$scenario" = final-picture-16-bit ] && [ "${MESA_LOADER_DRIVER_OVERRIDE:-}" = zink ]; then
  echo "SKIP: zink cannot present on a 16-bit screen (X_PutImage BadMatch, the window stays black)"
  exit 77
fi

grey='128 128 128'
blue='0 0 255'
# Every channel within one step of the colour asked for.
channel_tolerance=1
if [ "$scenario" = final-picture-16-bit ]; then
  # A step of 5 bits and rounding give 116 to 140 for 128; dithering moves
  # 0 and 255 by up to a step, too.
  channel_tolerance=12
  scenario=final-picture
fi

cd "$run_folder" || fail "no folder $run_folder"
timeout 60 env ${BLACKBOX_IGNORED_SIGNAL:+--ignore-signal=$BLACKBOX_IGNORED_SIGNAL} "${demo_environment[@]}" "$demo" 2>"$out/stderr" &
pid=$!
stop_on_exit "$pid"

window="$(await_window 10 --onlyvisible --name '^Orvane Demo!$')" ||
  fail "no window named \"Orvane Demo!\" appeared"

case "$scenario" in
final-picture)
  await_pixel "$window" final 0 0 "$grey"
  for corner in "0 0" "1023 0" "0 767" "1023 767"; do
    expect_pixel final $corner "$grey"
  done
  reject_pixel final 512 384 "$grey"
  reject_pixel final 512 384 "$blue"
  # The cube shows the copied source pass: its blue and its green.
  "$picture_check" --channel-tolerance "$channel_tolerance" final "$out/final.png" ||
    fail "final: the picture is not the final one"

  xdotool key --window "$window" space || fail "xdotool could not press space"
  await_pixel "$window" source 1023 0 "$blue"
  for point in "1023 0" "512 384" "300 767" "0 0" "255 511" "1023 767"; do
    expect_pixel source $point "$blue"
  done
  reject_pixel source 128 640 "$blue"
  ;;
*-basic-shader | gl-1.4 | gl-1.1)
  first="$(await 10 box_window "$window")" || fail "no box appeared"
  shoot "$first" first-box
  xdotool key --window "$first" Return || fail "xdotool could not press Return"

  # Each box is a new X client, so the second may come back under the first's id.
  second=""
  second_box() {
    second="$(box_window "$window")" && import -window "$second" "$out/second-box.png" 2>/dev/null &&
      ! same_image first-box second-box
  }
  await 10 second_box || fail "Return did not dismiss the first box, or no second box appeared"
  xdotool key --window "$second" Return || fail "xdotool could not press Return"
  await 5 gone "$second" || fail "Return did not dismiss the second box"

  # "BASIC SHADER DID NOT LOAD" carries more letters than "OPENGL DID NOT INIT".
  [ "$(ink first-box)" -gt "$(ink second-box)" ] || fail "the boxes came in the wrong order (ink $(ink first-box) against $(ink second-box))"

  await_pixel "$window" after-boxes 512 384 "$blue"
  sleep 1
  running "$pid" || fail "the demo ended after the boxes"
  ! box_window "$window" >/dev/null || fail "another box appeared"
  grep -qE "$(basic_shader_cause "$scenario")" "$out/stderr" ||
    fail "standard error does not say why the basic shader did not load: $(cat "$out/stderr")"
  if [ "$scenario" = broken-basic-shader ]; then
    grep -A1 -E "$(basic_shader_cause "$scenario")" "$out/stderr" | tail -n 1 | grep -q 'error' ||
      fail "the driver's log does not follow the name of the shader that did not compile: $(cat "$out/stderr")"
  fi
  ;;
screen-8-bit | indirect-glx)
  box="$(await 10 box_window "$window")" || fail "no box appeared"
  xdotool key --window "$box" Return || fail "xdotool could not press Return"
  await 5 gone "$box" || fail "Return did not dismiss the box"
  sleep 1
  running "$pid" || fail "the demo ended after the box"
  ! box_window "$window" >/dev/null || fail "another box appeared"
  # (A server with +iglx makes the context; only its description is missing.)
  if [[ "${XVFB_OPTIONS:-}" != *+iglx* ]]; then
    grep -qE '^SDL could not make (a window|an OpenGL context): .+' "$out/stderr" ||
      fail "standard error does not give SDL's reason for the missing window or context: $(cat "$out/stderr")"
  fi
  ;;
*)
  fail "unknown scenario $scenario"
  ;;
esac

running "$pid" || fail "the demo ended before Escape"
# Key-down alone: a demo with nothing to release may be gone before a key-up.
xdotool keydown --window "$window" Escape || fail "xdotool could not press Escape"
await_exit 60 "$pid"
status=$?
[ "$status" = 1 ] || fail "exit code $status, expected 1"
cat "$out/stderr" >&2
echo "$scenario: passed"
