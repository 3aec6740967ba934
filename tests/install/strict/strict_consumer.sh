#!/usr/bin/env bash
# strict_consumer.sh INCLUDE_DIR COMPILER...
# Compiles HostileConsumer.cpp against the headers in INCLUDE_DIR, taken in
# through -I as pkg-config and add_subdirectory hand them on (so no warning
# is silenced as a system header's), with each COMPILER as C++17, 20 and 23,
# with exceptions and RTTI and without, and on x86-64 also for x86-64-v3
# (whose inline products are AVX2 code): every build must be clean under the
# strictest warnings, made errors.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
include_dir="$1"
shift
warnings=(-Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow -Wundef -Wold-style-cast
  -Wdouble-promotion -Werror)
targets=("")
[ "$(uname -m)" = x86_64 ] && targets+=(-march=x86-64-v3)
failed=0
builds=0
for cxx in "$@"; do
  command -v "$cxx" >/dev/null || { echo "FAIL: no compiler $cxx" >&2; exit 1; }
  for standard in c++17 c++20 c++2b; do
    for runtime in "" "-fno-exceptions -fno-rtti"; do
      for target in "${targets[@]}"; do
        read -r -a flags <<<"-std=$standard $runtime $target"
        if ! output="$("$cxx" "${flags[@]}" -O2 "${warnings[@]}" -ffp-contract=off -fno-fast-math \
          -I"$include_dir" -c "$here/HostileConsumer.cpp" -o /dev/null 2>&1)"; then
          head -n 30 <<<"$output" >&2
          echo "FAIL: $cxx ${flags[*]} does not build the strict consumer cleanly" >&2
          failed=1
        fi
        builds=$((builds + 1))
      done
    done
  done
done
[ "$failed" = 0 ] && echo "$builds strict consumer builds, all clean: $*"
exit "$failed"
