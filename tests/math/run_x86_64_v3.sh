#!/usr/bin/env bash
# The math tests built for x86-64-v3, where the headers' inline products use
# AVX2 and FMA: their seeded results must be the baseline build's, bit for
# bit, and the whole math suite must pass. Skipped (exit 77) on a processor
# that cannot run x86-64-v3 code.
# Usage: run_x86_64_v3.sh <baseline math_seeded_results> <x86-64-v3 math_seeded_results> <x86-64-v3 math_tests>
set -euo pipefail
baseline="$1" wide="$2" wide_tests="$3"

flags="$(grep -m1 '^flags' /proc/cpuinfo 2>/dev/null || true)"
for flag in avx avx2 bmi1 bmi2 f16c fma abm movbe xsave; do
  if ! grep -qw "$flag" <<<"$flags"; then
    echo "skipped: this processor lacks $flag, which x86-64-v3 code needs"
    exit 77
  fi
done

results="$(mktemp -d)"
trap 'rm -rf "$results"' EXIT
"$baseline" >"$results/baseline.txt"
"$wide" >"$results/x86-64-v3.txt"
if ! cmp -s "$results/baseline.txt" "$results/x86-64-v3.txt"; then
  echo "FAIL: the x86-64-v3 build's inline code differs from the baseline build's (case, a * v, v * a, v *= a, v after; then the vector operations and inverses, tests/math/VectorResults.h):"
  diff "$results/baseline.txt" "$results/x86-64-v3.txt" | head -n 20
  exit 1
fi
echo "$(wc -l <"$results/baseline.txt") seeded cases: the x86-64-v3 build gives the baseline build's bits"
"$wide_tests" --gtest_brief=1
