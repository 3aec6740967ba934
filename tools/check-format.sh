#!/usr/bin/env bash
# Fails when a C++ file of the repository differs from the house style
# (.clang-format), listing what clang-format-14 would change. In a git
# checkout the files are those git tracks; in a source tree without one (a
# source tarball) every .cpp and .h file, build trees left out.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
  git ls-files -z '*.cpp' '*.h' | xargs -0 -r clang-format-14 --dry-run -Werror
  exit 0
fi

echo "No git checkout at $(pwd -P): checking the C++ files found in the source tree."
# A build tree is wherever CMake left its cache; build/ is the presets' place.
prune=(-path ./build -o -path ./.git)
while IFS= read -r -d '' cache; do
  prune+=(-o -path "$(dirname "$cache")")
done < <(find . -name CMakeCache.txt -print0)
find . \( "${prune[@]}" \) -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 -r clang-format-14 --dry-run -Werror
