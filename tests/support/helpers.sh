# Shared by the test scripts, which source it after `set -uo pipefail`:
# failing with the reason, bounded waits, and the processes a script starts,
# stopped by their process ids when it exits.

# fail MESSAGE: says why on standard error and exits with 1.
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The processes given to stop_on_exit, and the commands given to
# run_on_exit, for the EXIT trap below.
helpers_owned=()
helpers_cleanup=()

# stop_on_exit PID: PID is stopped when the script exits, unless stop has
# stopped it before.
stop_on_exit() {
  helpers_owned+=("$1")
}

# run_on_exit COMMAND: evaluated when the script exits, after its processes
# are stopped.
run_on_exit() {
  helpers_cleanup+=("$1")
}

# running PID: whether PID still runs. ended PID: whether it does not.
running() {
  kill -0 "$1" 2>/dev/null
}
ended() {
  ! running "$1"
}

# A reaped process's id may come to another process: it is forgotten.
helpers_forget() {
  local owned kept=()
  for owned in "${helpers_owned[@]}"; do
    [ "$owned" = "$1" ] || kept+=("$owned")
  done
  helpers_owned=("${kept[@]}")
}

# stop PID [SIGNAL]: sends SIGNAL (by default TERM) to PID, a child of the
# script, then SIGKILL if it still runs two seconds later, and reaps it.
# (Bash's notice of the killed job goes where standard error goes meanwhile.)
stop() {
  {
    kill "-${2:-TERM}" "$1"
    await 2 ended "$1" || kill -KILL "$1"
    wait "$1"
  } 2>/dev/null
  helpers_forget "$1"
}

# A child started in the background runs this trap too if a signal ends it
# before it starts its program: it leaves the script's processes alone.
helpers_shell=$BASHPID
helpers_exit() {
  # Names of its own: the cleanup commands read the script's variables.
  local status=$? helpers_pid helpers_command
  [ "$BASHPID" = "$helpers_shell" ] || return
  for helpers_pid in "${helpers_owned[@]}"; do
    stop "$helpers_pid"
  done
  for helpers_command in "${helpers_cleanup[@]}"; do
    eval "$helpers_command"
  done
  exit "$status"
}
trap helpers_exit EXIT

# await SECONDS COMMAND...: runs COMMAND every tenth of a second until it
# succeeds, for up to SECONDS (a whole number) of wall-clock time; fails
# (status 1) if it never did.
await() {
  local deadline=$((${EPOCHREALTIME/[.,]/} + $1 * 1000000))
  shift
  until "$@"; do
    ((${EPOCHREALTIME/[.,]/} < deadline)) || return 1
    sleep 0.1
  done
}

# await_exit SECONDS PID: waits up to SECONDS for PID, a child of the script,
# to end and reaps it; its exit status, or 124 (as timeout gives) if it still
# runs.
await_exit() {
  local status
  await "$1" ended "$2" || return 124
  wait "$2"
  status=$?
  helpers_forget "$2"
  return "$status"
}

# await_window SECONDS SEARCH...: the id of the first window that
# `xdotool search SEARCH...` finds within SECONDS, in hexadecimal as xwininfo
# writes it; fails if none. A search ends with an X error when a window it
# looks at goes away meanwhile, as a program's first window may: it is asked
# again until the time is up.
await_window() {
  local seconds="$1" ids
  shift
  helpers_search_window() {
    ids="$(timeout 2 xdotool search --sync "$@" 2>/dev/null)" && [ -n "$ids" ]
  }
  await "$seconds" helpers_search_window "$@" || return 1
  printf '0x%x\n' "$(head -n 1 <<<"$ids")"
}

# demo_titled_windows: the windows titled "Orvane Demo!", "ID WIDTHxHEIGHT" a
# line. (xdotool's search does not see the message boxes' titles, which SDL
# types "UTF-8" rather than UTF8_STRING; xwininfo does.)
demo_titled_windows() {
  xwininfo -root -tree 2>/dev/null |
    awk '$2 == "\"Orvane" && $3 == "Demo!\":" && match($0, / [0-9]+x[0-9]+\+/) {
      print $1, substr($0, RSTART + 1, RLENGTH - 2)
    }'
}

# start_xvfb FOLDER [OPTION...]: starts a private Xvfb, which picks a free
# display number (-displayfd), with its log in FOLDER; sets xvfb_pid and
# DISPLAY. Fails if the server did not start within 30 seconds.
# The FIFO is opened read-write, an open that never waits for the server;
# the server writes the number and its newline apart, and a read that times
# out keeps what it got so far.
start_xvfb() {
  local folder="$1" number="" part
  shift
  rm -f "$folder/display"
  mkfifo "$folder/display" || return 1
  exec {helpers_fifo}<>"$folder/display"
  Xvfb -displayfd 3 -nolisten tcp -noreset "$@" 3>"$folder/display" {helpers_fifo}<&- 2>"$folder/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 1 300); do
    part=""
    read -r -t 0.1 -u "$helpers_fifo" part && number+="$part" && break
    number+="$part"
    running "$xvfb_pid" || { number=""; break; }
  done
  exec {helpers_fifo}<&-
  if ! [[ "$number" =~ ^[0-9]+$ ]]; then
    echo "Xvfb did not start:" >&2
    cat "$folder/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=":$number"
}
