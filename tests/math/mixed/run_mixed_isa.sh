#!/usr/bin/env bash
# run_mixed_isa.sh PROGRAM...
# Each PROGRAM links a baseline file and an x86-64-v3 file of its own, in its
# own order. Under qemu-x86_64 as a Nehalem (SSE4.2, no AVX) each must run
# the baseline code alone and exit 0, not die of an illegal instruction
# (exit 132); natively, where the processor may have AVX2, both files'
# results must agree.
set -uo pipefail
command -v qemu-x86_64 >/dev/null ||
  { echo "FAIL: qemu-x86_64 is missing (tools/setup.sh installs qemu-user)" >&2; exit 1; }
failed=0
for program in "$@"; do
  for runner in "qemu-x86_64 -cpu Nehalem" ""; do
    # shellcheck disable=SC2086 # the runner is a command line or nothing
    output="$(timeout 60 $runner "$program" 2>&1)"
    status=$?
    echo "${runner:-natively}: $(basename "$program"): $output"
    if [ "$status" -ne 0 ]; then
      echo "FAIL: $(basename "$program") ${runner:+under $runner }exits $status" >&2
      failed=1
    fi
  done
done
exit "$failed"
