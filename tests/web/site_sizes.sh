#!/usr/bin/env bash
# site_sizes.sh FOLDER PROGRAM WASM-CEILING GZIP-CEILING
# Prints the sizes of the web site's five files, as built and as served
# gzipped (the .gz copies the build writes beside them), and how far they are
# from the targets: PROGRAM.wasm at most 350 KB, the five files at most
# 120 KB gzipped. Fails when the .wasm grows over WASM-CEILING bytes or the
# five files over GZIP-CEILING bytes gzipped: the target where it is met,
# what they have now where it is not.
set -euo pipefail
folder="$1"
program="$2"
wasm_ceiling="$3"
gzip_ceiling="$4"
wasm_target=$((350 * 1024))
gzip_target=$((120 * 1024))

total=0
total_gzip=0
printf '%-22s %9s %9s\n' file bytes gzipped
for file in "$program.html" "$program.js" "$program.wasm" orvane-shaders.js orvane-shaders.data; do
  for copy in "$folder/$file" "$folder/$file.gz"; do
    if [ ! -f "$copy" ]; then
      echo "FAILED: $copy is missing: build the web site first" >&2
      exit 1
    fi
  done
  bytes=$(stat -c %s "$folder/$file")
  gzipped=$(stat -c %s "$folder/$file.gz")
  printf '%-22s %9d %9d\n' "$file" "$bytes" "$gzipped"
  total=$((total + bytes))
  total_gzip=$((total_gzip + gzipped))
done
printf '%-22s %9d %9d\n' total "$total" "$total_gzip"

wasm=$(stat -c %s "$folder/$program.wasm")
judge() {
  local what="$1" size="$2" target="$3" ceiling="$4"
  if [ "$size" -le "$target" ]; then
    echo "$what: $size bytes, within the target of $target"
  else
    echo "$what: $size bytes, $((size - target)) over the target of $target (docs/PLATFORMS.md: what stays, and why)"
  fi
  if [ "$size" -gt "$ceiling" ]; then
    echo "FAILED: $what grew to $size bytes, over $ceiling" >&2
    return 1
  fi
}
failed=0
judge "$program.wasm" "$wasm" "$wasm_target" "$wasm_ceiling" || failed=1
judge "the five files gzipped" "$total_gzip" "$gzip_target" "$gzip_ceiling" || failed=1
exit "$failed"
