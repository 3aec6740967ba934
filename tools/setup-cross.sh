#!/usr/bin/env bash
# Installs, on top of the Linux build's packages, what tools/cross-math.sh
# needs: Debian's cross compilers for the processors the math library is
# checked on, and qemu-user to run their programs. (Not g++-multilib, which
# Debian 12 will not install beside them; i686 has a cross compiler too.)
set -euo pipefail
exec bash "$(dirname "${BASH_SOURCE[0]}")/setup.sh" qemu-user googletest \
  g++-aarch64-linux-gnu g++-arm-linux-gnueabihf g++-powerpc64le-linux-gnu g++-s390x-linux-gnu \
  g++-riscv64-linux-gnu g++-i686-linux-gnu
