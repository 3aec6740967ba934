#!/usr/bin/env bash
# A display mode removed from the X server after the program listed it: the
# switch to it fails and the display shows its previous mode at once, and a
# mode the program changed is put back when it ends. On an Xorg server of the
# test's own with the dummy driver, whose modes XRandR can change.
# Usage: refused_mode.sh MODE_SWITCH FOLDER
set -uo pipefail
source "$(dirname "$0")/../support/helpers.sh"

switcher="$1"
folder="$2"
rm -rf "$folder"
mkdir -p "$folder/config.d"

xorg="$(command -v Xorg)" && [ -e /usr/lib/xorg/modules/drivers/dummy_drv.so ] || {
  echo "SKIP: Xorg with the dummy driver (xserver-xorg-video-dummy) is not installed" >&2
  exit 77
}
command -v xrandr >/dev/null || fail "xrandr (x11-xserver-utils) is not installed"

cat >"$folder/xorg.conf" <<'CONF'
Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoEnableDevices" "false"
  Option "DontVTSwitch" "true"
EndSection
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 65536
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0-1000.0
  VertRefresh 5.0-200.0
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Modes "1024x768" "800x600"
    Virtual 1024 768
  EndSubSection
EndSection
CONF

# Xorg picks a free display (-displayfd); a server that is not root's may be
# refused its own configuration, which only an Xorg wrapper would allow.
mkfifo "$folder/display" || fail "cannot make $folder/display"
"$xorg" -displayfd 3 -noreset -nolisten tcp +extension RANDR -config "$folder/xorg.conf" \
  -configdir "$folder/config.d" -logfile "$folder/xorg.log" 3>"$folder/display" </dev/null 2>"$folder/xorg.err" &
xorg_pid=$!
stop_on_exit "$xorg_pid"
if ! read -r -t 30 number <"$folder/display"; then
  cat "$folder/xorg.err" >&2
  if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: Xorg did not start for a user other than root" >&2
    exit 77
  fi
  fail "Xorg with the dummy driver did not start"
fi
export DISPLAY=":$number"
output="$(xrandr | awk '$2 == "connected" { print $1; exit }')"
[ -n "$output" ] || fail "the dummy server has no connected output"

# shown: the output's mode, WIDTHxHEIGHT, or nothing when it has none.
shown() {
  xrandr | awk -v output="$output" '$1 == output { if (match($0, /[0-9]+x[0-9]+\+/)) print substr($0, RSTART, RLENGTH - 1); exit }'
}
[ "$(shown)" = 1024x768 ] || fail "the dummy server starts in $(shown), not 1024x768"

# Modes of the user's, which the program lists at start.
xrandr --newmode orvane-refused 40.00 800 840 968 1056 500 501 505 528 +hsync +vsync &&
  xrandr --addmode "$output" orvane-refused &&
  xrandr --newmode orvane-refused-later 30.00 720 760 840 960 450 451 454 470 +hsync +vsync &&
  xrandr --addmode "$output" orvane-refused-later || fail "cannot add modes to $output"

mkfifo "$folder/requests" || fail "cannot make $folder/requests"
"$switcher" <"$folder/requests" >"$folder/answers" 2>"$folder/stderr" &
switcher_pid=$!
stop_on_exit "$switcher_pid"
exec 4>"$folder/requests"

# answer N: sets reply to the program's Nth line, within 10 seconds.
answered() {
  [ "$(wc -l <"$folder/answers")" -ge "$1" ]
}
answer() {
  await 10 answered "$1" || fail "no answer $1 from the program; it wrote: $(cat "$folder/answers" "$folder/stderr")"
  reply="$(sed -n "${1}p" "$folder/answers")"
}
answer 1
[ "$reply" = "0 1024x768 1024x768" ] || fail "at start the program reports '$reply'"

xrandr --delmode "$output" orvane-refused && xrandr --rmmode orvane-refused || fail "cannot remove the mode"
echo 800x500 >&4
answer 2
[ "$reply" = "-1 1024x768 1024x768" ] ||
  fail "the switch to the removed mode answered '$reply', not a failure with the screen at 1024x768"
[ "$(shown)" = 1024x768 ] || fail "after the refused switch the display shows '$(shown)', not 1024x768"
refusal() {
  echo "The display did not take the mode $1; it shows its previous mode again, 1024x768."
}
[ "$(cat "$folder/stderr")" = "$(refusal 800x500)" ] ||
  fail "standard error does not tell of the refused mode in one line: $(cat "$folder/stderr")"

# Asked for before the window covers the screen, the mode is refused when the
# window comes to cover it.
xrandr --delmode "$output" orvane-refused-later && xrandr --rmmode orvane-refused-later || fail "cannot remove the mode"
echo 720x450 later >&4
answer 3
[ "$reply" = "0 1024x768 1024x768" ] ||
  fail "after the window came to cover the removed mode the program reports '$reply', not the screen at 1024x768"
[ "$(shown)" = 1024x768 ] || fail "after the refused window's placement the display shows '$(shown)', not 1024x768"
[ "$(tail -n 1 "$folder/stderr")" = "$(refusal 720x450)" ] ||
  fail "standard error does not tell of the second refused mode: $(cat "$folder/stderr")"

echo 800x600 >&4
answer 4
[ "$reply" = "0 800x600 800x600" ] || fail "the switch to a listed mode answered '$reply'"
[ "$(shown)" = 800x600 ] || fail "after the switch the display shows '$(shown)', not 800x600"

exec 4>&-
await_exit 10 "$switcher_pid" || fail "the program did not end with code 0"
[ "$(shown)" = 1024x768 ] || fail "after the program ended the display shows '$(shown)', not 1024x768"
echo "PASS"
