#!/usr/bin/env bash
# site_sizes.sh FOLDER PROGRAM
# Prints the sizes of the web site's five files, as built and as served
# gzipped (the .gz copies the build writes beside them), and fails when
# PROGRAM.wasm is over 350 KB or the five files together over 120 KB gzipped.
set -euo pipefail
folder="$1"
program="$2"
wasm_limit=$((350 * 1024))
gzip_limit=$((120 * 1024))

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
failed=0
if [ "$wasm" -gt "$wasm_limit" ]; then
  echo "FAILED: $program.wasm is $wasm bytes, over $wasm_limit" >&2
  failed=1
fi
if [ "$total_gzip" -gt "$gzip_limit" ]; then
  echo "FAILED: the five files are $total_gzip bytes gzipped, over $gzip_limit" >&2
  failed=1
fi
exit "$failed"
