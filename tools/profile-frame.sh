#!/usr/bin/env bash
# Where a frame's work goes, counted in instructions with callgrind (exact
# and repeatable, unlike time on a shared machine): the program against the
# floor, and the floor with the program's own per-frame work taken back one
# part at a time: uniform look-ups by name at every call, then the frame's
# rotations and matrix products. Also splits the program's frame by library.
#
#   tools/profile-frame.sh [FRAMES]      default 200 measured frames
#
# Builds preset profile (build/evidence-profile); writes profile/summary.txt
# and the callgrind files there.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/evidence-profile"
out="$build/profile"
frames="${1:-200}"
warm_up=30

cd "$root"
cmake --preset profile >/dev/null
cmake --build --preset profile >/dev/null
rm -rf "$out"
mkdir -p "$out"
modes=(ours floor floor+lookups floor+lookups+matrices)

profile() {
  cd "$build/bin"
  for mode in "${modes[@]}"; do
    valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out/$mode.callgrind" \
      ./frame_bench --mode "$mode" --frames "$frames" --warm-up "$warm_up" >"$out/$mode.log" 2>&1 &
  done
  wait
}
export -f profile
export build out frames warm_up
modes_list="${modes[*]}"
"$root/tools/with-xvfb.sh" bash -c "modes=($modes_list); $(declare -f profile); profile"

per_frame() { sed -n 's/^==[0-9]*== Collected : //p' "$out/$1.log" | awk -v n="$frames" '{ printf "%.0f", $1 / n }'; }
{
  echo "instructions per frame (callgrind, $frames frames after $warm_up)"
  floor=$(per_frame floor)
  for mode in "${modes[@]}"; do
    value=$(per_frame "$mode")
    awk -v m="$mode" -v v="$value" -v f="$floor" 'BEGIN { printf "  %-24s %10d  %.4f x floor  (+%d)\n", m, v, v / f, v - f }'
  done
  echo
  echo "the program's frame by library (exclusive instructions per frame)"
  callgrind_annotate --threshold=100 "$out/ours.callgrind" 2>/dev/null |
    awk '/\[/ { object = $0; sub(/.*\[/, "", object); sub(/\].*/, "", object); gsub(",", "", $1); sum[object] += $1 }
         END { for (o in sum) print sum[o], o }' | sort -rn |
    awk -v n="$frames" '{ total += $1; line[NR] = $0; value[NR] = $1; name[NR] = $2 }
         END { for (i = 1; i <= NR; i++) if (value[i] / n >= 50) printf "  %10.0f  %5.2f%%  %s\n", value[i] / n, 100 * value[i] / total, name[i] }'
  echo
  echo "the program's own functions, inclusive instructions per frame"
  callgrind_annotate --inclusive=yes --threshold=100 "$out/ours.callgrind" 2>/dev/null |
    grep -E "ShaderProgram::|Matrix4f::|Combined|PeekMessageA|DispatchMessageA|SwapBuffers\(|GetDC|ReleaseDC|RenderFrame|WndProc" |
    awk -v n="$frames" '{ v = $1; gsub(",", "", v); line = $0; sub(/^.*%\) +/, "", line); sub(/ \[.*/, "", line); printf "  %10.0f  %s\n", v / n, line }'
} | tee "$out/summary.txt"
