#!/usr/bin/env bash
# Runs a test's command in a session of its own and gives it a little less
# time than CTest's TIMEOUT (ORVANE_TEST_TIMEOUT seconds; 600 without one).
# A command that runs past that bound does not end in silence: first the
# stacks of every process still in its session go to standard output (gdb's
# "thread apply all bt", every thread), then they are all killed and the
# test fails with exit code 124. Otherwise the command's exit code is the
# test's, and processes it left behind are named on standard error and
# killed (CTest would otherwise wait for the output they hold open). CMake
# 3.25's CTest has no TIMEOUT_SIGNAL_NAME to do this itself.
#   bounded_test.sh COMMAND...
set -uo pipefail
# Read whole before it runs, as the script may be edited meanwhile.
{
timeout="${ORVANE_TEST_TIMEOUT:-600}"
# What the stacks may take: a quarter of the time, at most 30 s.
margin=$((timeout / 4 < 30 ? timeout / 4 : 30))
bound=$((timeout - margin))

# Without job control the child is no group leader, so setsid makes the
# session in place and the session's id is the child's PID.
setsid "$@" &
session=$!
sleep "$bound" &
clock=$!

# The processes of the session, from the oldest.
members() {
  ps -eo pid=,sid= --sort=start_time | awk -v session="$session" '$2 == session { print $1 }'
}
end_session() {
  local pids
  pids="$(members)"
  [ -n "$pids" ] && kill -KILL $pids 2>/dev/null
}
trap 'kill -KILL "$clock" 2>/dev/null; end_session; exit 143' INT TERM

wait -n -p ended "$session" "$clock"
status=$?
if [ "$ended" = "$session" ]; then
  kill "$clock" 2>/dev/null
  left="$(members)"
  if [ -n "$left" ]; then
    echo "bounded_test.sh: the test left these processes running; they are killed:" >&2
    ps -o pid=,args= -p "${left//$'\n'/,}" >&2
    end_session
  fi
  exit "$status"
fi

echo "bounded_test.sh: still running after ${bound} s (the test's time is ${timeout} s): $*"
# A process that cannot be stopped (one in uninterruptible sleep) holds gdb
# up: each gets 10 s at most, and all of them end well before CTest's kill.
deadline=$((SECONDS + margin * 3 / 4))
for pid in $(members); do
  [ "$pid" = "$clock" ] && continue
  echo "---- process $pid: $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
  echo "     state $(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null), waiting in $(cat "/proc/$pid/wchan" 2>/dev/null)"
  left=$((deadline - SECONDS))
  if [ "$left" -le 0 ]; then
    echo "     (no time left for its stack)"
    continue
  fi
  timeout -k 1 "$((left < 10 ? left : 10))" gdb -batch -nx -p "$pid" -ex "thread apply all bt" </dev/null 2>&1 |
    grep -vE '^\[(New LWP|Thread debugging|Using host libthread_db)'
done
end_session
echo "bounded_test.sh: killed every process of the test after ${bound} s"
exit 124
}
