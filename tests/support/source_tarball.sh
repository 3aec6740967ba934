#!/usr/bin/env bash
# source_tarball.sh SOURCE_DIR
# A source tarball (git archive HEAD, no .git) is enough to check, build and
# test: in it the style check finds its files without git and passes, the
# release preset configures (every file CMake names is there), and the
# program built there passes the style check's test and a black-box run of
# its final picture. Skipped (77) where SOURCE_DIR is no git checkout.
set -uo pipefail
source_dir="$1"
source "$(dirname "${BASH_SOURCE[0]}")/helpers.sh"

if [ "$(git -C "$source_dir" rev-parse --show-toplevel 2>/dev/null)" != "$(cd "$source_dir" && pwd -P)" ]; then
  echo "SKIP: $source_dir is no git checkout, so there is no HEAD to archive."
  exit 77
fi

workdir="$(mktemp -d)"
run_on_exit 'rm -rf "$workdir"'
tree="$workdir/source"
mkdir "$tree"
git -C "$source_dir" archive HEAD | tar -x -C "$tree" || fail "git archive HEAD could not be unpacked"
[ ! -e "$tree/.git" ] || fail "the archive holds .git"

cd "$tree" || fail "no $tree"
bash tools/check-format.sh || fail "the style check fails in the archive"
cmake --preset release >"$workdir/configure.log" 2>&1 || {
  cat "$workdir/configure.log" >&2
  fail "the release preset does not configure from the archive"
}
cmake --build --preset release --target orvane-demo picture_check >"$workdir/build.log" 2>&1 || {
  cat "$workdir/build.log" >&2
  fail "the program does not build from the archive"
}
ctest --preset release -R '^(style\.clang_format|scene\.blackbox\.final-picture)$' --no-tests=error ||
  fail "the archive's own tests fail"
