#!/usr/bin/env bash
# Installs, on top of the Linux build's packages, what the evidence scripts
# need: clang and its runtime (libFuzzer, sanitizers) for tools/fuzz.sh,
# valgrind for tools/valgrind.sh and tools/profile-frame.sh, gnuplot for the
# plot of tools/bench-frame.sh.
set -euo pipefail
exec bash "$(dirname "${BASH_SOURCE[0]}")/setup.sh" clang libclang-rt-14-dev valgrind gnuplot-nox
