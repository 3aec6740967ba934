#!/usr/bin/env bash
# Installs the Debian packages that the Windows cross build and its Wine runs
# need: the mingw-w64 posix-thread compilers, meson for libepoxy, Wine, and
# the tools that fetch Debian source packages. Packages already present are
# skipped; nothing comes from outside Debian's archive.
set -euo pipefail

packages=(
  cmake ninja-build pkg-config meson python3 dpkg-dev xz-utils
  gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix mingw-w64-tools
  wine wine64
  libgl1-mesa-dri xvfb xauth xdotool x11-utils imagemagick
)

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
