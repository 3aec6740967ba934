#!/usr/bin/env bash
# Installs the Debian packages the evidence scripts need beyond tools/setup.sh:
# clang and its runtime (libFuzzer, sanitizers) for tools/fuzz.sh, valgrind
# for tools/valgrind.sh and tools/profile-frame.sh, gnuplot for the plot of
# tools/bench-frame.sh. Packages already present are skipped.
set -euo pipefail

packages=(clang libclang-rt-14-dev valgrind gnuplot-nox)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
