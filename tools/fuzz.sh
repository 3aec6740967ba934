#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined sanitizers,
# coverage over the libraries they exercise) in build/evidence-fuzz and runs
# each for a bounded time, from the seed corpus in fuzz/corpus. New inputs
# go to the build folder's working corpus, never into the repository.
#
#   tools/fuzz.sh [SECONDS] [TARGET...]        default: 60 s, both targets
#   RUNS=10000000 tools/fuzz.sh 1800 math_fuzzer   (whichever ends first)
#
# The shader target draws on a real GL context; it starts its own Xvfb.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/evidence-fuzz"
seconds="${1:-60}"
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(shader_source_fuzzer math_fuzzer)
fi
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="$sanitizers -fsanitize=fuzzer-no-link" \
  -DCMAKE_CXX_FLAGS="$sanitizers -fsanitize=fuzzer-no-link" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DORVANE_WARNINGS_AS_ERRORS=ON -DORVANE_BUILD_FUZZERS=ON \
  -DORVANE_BUILD_TESTS=OFF -DORVANE_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target "${targets[@]}"

# Mesa, LLVM, Xlib and D-Bus keep allocations for the life of the process.
export LSAN_OPTIONS="suppressions=$root/tests/support/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

status=0
for target in "${targets[@]}"; do
  case "$target" in
    shader_source_fuzzer) seeds=shader_source; wrapper=("$root/tools/with-xvfb.sh") ;;
    math_fuzzer) seeds=math; wrapper=() ;;
    *) echo "unknown target $target" >&2; exit 2 ;;
  esac
  corpus="$build/corpus/$seeds"
  mkdir -p "$corpus" "$build/crashes/$target"
  echo "== $target: ${seconds} s${RUNS:+ or $RUNS runs}"
  "${wrapper[@]}" "$build/bin/$target" "$corpus" "$root/fuzz/corpus/$seeds" \
    -max_total_time="$seconds" ${RUNS:+-runs="$RUNS"} -max_len=8200 -timeout=30 -rss_limit_mb=4096 \
    -artifact_prefix="$build/crashes/$target/" -print_final_stats=1 2>&1 |
    tee "$build/$target.log" | grep -E "^#[0-9]+ +(DONE|INITED)|stat::|ERROR|SUMMARY|==[0-9]+==" || true
  if grep -qE "ERROR: |SUMMARY: |deadly signal|Test unit written" "$build/$target.log"; then
    echo "$target FAILED; input in $build/crashes/$target" >&2
    status=1
  fi
done
exit "$status"
