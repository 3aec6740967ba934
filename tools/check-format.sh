#!/usr/bin/env bash
# Fails when a C++ file of the repository differs from the house style
# (.clang-format), listing what clang-format-14 would change.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run -Werror
