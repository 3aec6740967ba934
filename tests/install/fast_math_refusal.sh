#!/usr/bin/env bash
# fast_math_refusal.sh CXX INCLUDE_DIR SOURCE
# Compiles SOURCE, which includes <orvane/math/Matrix4f.h> from INCLUDE_DIR,
# with -ffast-math: the compiler must refuse, with the library's message.
set -uo pipefail
cxx="$1"
include_dir="$2"
source="$3"
message="#error \"orvane/math: results are bit-exact only under IEEE floating point"

if output="$("$cxx" -std=c++17 -ffast-math -I"$include_dir" -c "$source" -o /dev/null 2>&1)"; then
  echo "FAIL: $source compiles with -ffast-math" >&2
  exit 1
fi
if ! grep -qF "$message" <<<"$output"; then
  echo "$output" >&2
  echo "FAIL: the compiler refuses, but not with the library's message ($message)" >&2
  exit 1
fi
echo "refused with the library's message:"
grep -F "$message" <<<"$output" | head -n 1
