#!/usr/bin/env bash
# Runs a command on a private headless weston: its own runtime folder (mode
# 0700), its own socket in it, and no X display (DISPLAY is unset, and SDL is
# told to use Wayland). The compositor loads the test module (weston-control.so,
# found beside this build or through WESTON_CONTROL_MODULE), which gives it a
# seat and takes commands from the FIFO named in ORVANE_WESTON_CONTROL
# (tests/support/WestonControl.c). The compositor is stopped by its PID,
# which is in WESTON_PID for a command that ends it on purpose.
#   with-weston.sh COMMAND...
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/tests/support/helpers.sh"
module="${WESTON_CONTROL_MODULE:-$root/build/release/lib/weston-control.so}"
if [ ! -f "$module" ]; then
  echo "with-weston.sh: no weston module at $module (build the target weston-control, or set WESTON_CONTROL_MODULE)" >&2
  exit 1
fi

runtime="$(mktemp -d)"
run_on_exit 'rm -rf "$runtime"'
chmod 0700 "$runtime"
socket="wayland-orvane"
mkfifo "$runtime/control"

env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" ORVANE_WESTON_CONTROL="$runtime/control" \
  weston --backend=headless-backend.so --socket="$socket" --width=1280 --height=1024 \
  --no-config --idle-time=0 --use-gl --debug --modules="$module" >"$runtime/weston.log" 2>&1 &
server=$!
stop_on_exit "$server"

# Clients that connect once the socket is there wait until the modules are
# loaded: the compositor serves its socket only from then on.
serving_or_ended() {
  [ -S "$runtime/$socket" ] || ended "$server"
}
await 30 serving_or_ended
if ended "$server"; then
  echo "weston did not start:" >&2
  cat "$runtime/weston.log" >&2
  exit 1
fi
if [ ! -S "$runtime/$socket" ]; then
  echo "weston made no socket within 30 s:" >&2
  cat "$runtime/weston.log" >&2
  exit 1
fi

export XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" SDL_VIDEODRIVER=wayland
export ORVANE_WESTON_CONTROL="$runtime/control" WESTON_LOG="$runtime/weston.log" WESTON_PID="$server"
unset DISPLAY
"$@"
