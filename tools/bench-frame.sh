#!/usr/bin/env bash
# Frame cost, start-up and memory of the program against the driver's floor,
# side by side in one run on a private Xvfb server (Mesa llvmpipe).
#
#   tools/bench-frame.sh [--quick]
#
# Builds the release benchmarks (preset evidence, build/evidence-release), then:
#   1. frame cost: ROUNDS rounds of `frame_bench --mode ours` and
#      `--mode floor` in alternating order, FRAMES measured frames each, with
#      llvmpipe's default thread count and with LP_NUM_THREADS=1;
#   2. start-up: the program, a bare SDL2 window and the floor, to the first
#      swapped frame;
#   3. memory: peak RSS of the program after 1,000 and after LONG frames.
# Writes the samples, summary.md and frame-times.png into
# build/evidence-release/bench-results; with --publish also copies the
# plot to docs/frame-times.png.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/evidence-release"
results="$build/bench-results"

rounds="${ROUNDS:-11}"
frames="${FRAMES:-1500}"
long="${LONG:-100000}"
startup_rounds="${STARTUP_ROUNDS:-21}"
publish=0
for argument in "$@"; do
  case "$argument" in
    --quick) rounds=1; frames=300; long=3000; startup_rounds=3 ;;
    --publish) publish=1 ;;
    *) echo "usage: $0 [--quick] [--publish]" >&2; exit 2 ;;
  esac
done

cd "$root"
cmake --preset evidence >/dev/null
cmake --build --preset evidence >/dev/null
rm -rf "$results"
mkdir -p "$results"

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
field() { sed -n "s/.*$1=\([^ ]*\).*/\1/p"; }

run_inside_xvfb() {
  cd "$build/bin"
  echo "machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) CPUs, $(free -g | awk '/Mem:/ { print $2 }') GiB"
  echo "driver: $(glxinfo -B 2>/dev/null | sed -n "s/^ *OpenGL renderer string: //p"), $(glxinfo -B 2>/dev/null | sed -n "s/^OpenGL version string: //p")"
  echo "display: Xvfb ${XVFB_SCREEN:-1280x1024x24}"
  for threads in default 1; do
    for round in $(seq 1 "$rounds"); do
      order="ours floor"
      if [ $((round % 2)) -eq 0 ]; then order="floor ours"; fi
      for mode in $order; do
        if [ "$threads" = default ]; then unset LP_NUM_THREADS; else export LP_NUM_THREADS="$threads"; fi
        ./frame_bench --mode "$mode" --frames "$frames" --samples "$results/$mode-$threads-$round.txt" |
          sed "s/^/threads=$threads round=$round /" | tee -a "$results/runs.txt"
        unset LP_NUM_THREADS
      done
    done
  done
  ./startup_bench "$startup_rounds" ./startup_ours ./startup_bare \
    "./frame_bench --mode floor --frames 1 --warm-up 1 --stamp-first-swap 1" | tee "$results/startup.txt"
  ./frame_bench --mode ours --frames "$long" --warm-up 1 --memory-at "1000,2000,5000,10000,20000,50000,$long" | tee "$results/memory.txt"
}
export -f run_inside_xvfb median field
export build results rounds frames long startup_rounds
"$root/tools/with-xvfb.sh" bash -c 'set -euo pipefail; run_inside_xvfb' | tee "$results/log.txt"

{
  echo "| llvmpipe threads | ours median frame (µs) | floor median frame (µs) | ours/floor (median of rounds) | ours fps | floor fps | ours CPU/frame, process (µs) | floor CPU/frame, process (µs) | ours CPU/frame, main thread (µs) | floor CPU/frame, main thread (µs) |"
  echo "|---|---|---|---|---|---|---|---|---|---|"
  for threads in default 1; do
    ratios=""
    for round in $(seq 1 "$rounds"); do
      o=$(grep "threads=$threads round=$round mode=ours" "$results/runs.txt" | field median_frame_us)
      f=$(grep "threads=$threads round=$round mode=floor" "$results/runs.txt" | field median_frame_us)
      ratios="$ratios $(awk -v o="$o" -v f="$f" 'BEGIN { printf "%.4f", o / f }')"
    done
    row="| $threads"
    for mode in ours floor; do
      row="$row | $(grep "threads=$threads round=.* mode=$mode " "$results/runs.txt" | field median_frame_us | median)"
    done
    row="$row | $(echo $ratios | tr ' ' '\n' | median) (rounds:$ratios)"
    for key in fps process_cpu_us_per_frame main_thread_cpu_us_per_frame; do
      for mode in ours floor; do
        row="$row | $(grep "threads=$threads round=.* mode=$mode " "$results/runs.txt" | field "$key" | median)"
      done
    done
    echo "$row |"
  done
  echo
  grep '^startup \[' "$results/startup.txt" | sed 's/^/    /'
  echo
  grep '^memory' "$results/memory.txt" | sed 's/^/    /'
} | tee "$results/summary.md"

for threads in default 1; do
  for mode in ours floor; do
    cat "$results/$mode-$threads-"*.txt | sort -g | awk '{ v[NR] = $1 } END { for (i = 1; i <= NR; i++) print v[i] / 1000, i / NR }' \
      >"$results/cdf-$mode-$threads.txt"
  done
done
gnuplot <<GNUPLOT
set terminal pngcairo size 1000,460 font ",10"
set output "$results/frame-times.png"
set multiplot layout 1,2 title "Frame time, ours against the floor ($rounds x $frames frames each, Mesa llvmpipe on Xvfb)"
set xlabel "frame time (ms)"
set ylabel "share of frames at or below"
set grid
set key right center
set title "default llvmpipe threads"
plot "$results/cdf-ours-default.txt" using 1:2 with lines lw 2 title "ours (InitGL + RenderFrame in WinMain's loop)", \
     "$results/cdf-floor-default.txt" using 1:2 with lines lw 2 dt 2 title "floor (same GL stream, bare SDL2)"
set title "LP\\\\_NUM\\\\_THREADS=1"
plot "$results/cdf-ours-1.txt" using 1:2 with lines lw 2 title "ours", \
     "$results/cdf-floor-1.txt" using 1:2 with lines lw 2 dt 2 title "floor"
unset multiplot
GNUPLOT
if [ "$publish" -eq 1 ]; then
  cp "$results/frame-times.png" "$root/docs/frame-times.png"
fi
echo "results in $results"
