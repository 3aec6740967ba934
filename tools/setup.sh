#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, and
# any further package names given as arguments. Packages already present are
# skipped; nothing comes from outside Debian's archive.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libepoxy-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev libglm-dev
  libgl1-mesa-dri libgl1-mesa-dev libegl-mesa0 mesa-utils libx11-dev libwayland-dev mesa-vulkan-drivers
  xvfb xauth xfonts-base xdotool x11-utils imagemagick libxmu-dev openbox procps gdb
  libpng-dev libnetpbm-dev clang-format-14 clang
  lintian qemu-user meson
  weston libweston-10-dev zenity
  xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils
)
packages+=("$@")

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
