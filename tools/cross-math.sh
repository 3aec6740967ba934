#!/usr/bin/env bash
# cross-math.sh [ARCH...]
# The math library alone and its tests, cross-built with Debian's cross
# compilers for each ARCH (default: aarch64 armhf ppc64el s390x riscv64
# i686) and run under qemu-user, i686 on this processor itself through the
# cross C library's loader (qemu-i386 never lets a thread that spins wait for
# another); then each processor's digest of every operation's results
# (math_operation_digest) must be x86-64's, line for line. Each run is
# bounded by ORVANE_CROSS_TIMEOUT seconds (default 600). The processors build side by side, sharing CMAKE_BUILD_PARALLEL_LEVEL
# (default: every core), in build/cross/<arch>, each logging to
# build/cross/<arch>.log, which is shown when it fails. GoogleTest built for
# each processor is kept in ${XDG_CACHE_HOME:-~/.cache}/orvane-demo/cross,
# keyed on the compiler's and GoogleTest's versions.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/build/cross"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/orvane-demo/cross"
# arch: compiler triple, CMake processor, emulator.
declare -A triple=([aarch64]=aarch64-linux-gnu [armhf]=arm-linux-gnueabihf [ppc64el]=powerpc64le-linux-gnu
  [s390x]=s390x-linux-gnu [riscv64]=riscv64-linux-gnu [i686]=i686-linux-gnu)
declare -A processor=([aarch64]=aarch64 [armhf]=arm [ppc64el]=ppc64le [s390x]=s390x [riscv64]=riscv64 [i686]=i686)
declare -A emulator=([aarch64]=qemu-aarch64 [armhf]=qemu-arm [ppc64el]=qemu-ppc64le [s390x]=qemu-s390x
  [riscv64]=qemu-riscv64 [i686]=/usr/i686-linux-gnu/lib/ld-linux.so.2)
# The command line that runs a program of ARCH, as a CMake list.
runner() {
  if [ "$1" = i686 ]; then
    echo "${emulator[$1]};--library-path;/usr/${triple[$1]}/lib"
  else
    echo "${emulator[$1]};-L;/usr/${triple[$1]}"
  fi
}
limit="${ORVANE_CROSS_TIMEOUT:-600}"
archs=("$@")
[ ${#archs[@]} -gt 0 ] || archs=(aarch64 armhf ppc64el s390x riscv64 i686)
for arch in "${archs[@]}"; do
  [ -n "${triple[$arch]:-}" ] || { echo "FAIL: unknown architecture $arch; known: ${!triple[*]}" >&2; exit 2; }
  for tool in "${triple[$arch]}-g++" "${emulator[$arch]}"; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (tools/setup.sh installs it)" >&2; exit 1; }
  done
done
jobs_total="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
jobs=$((jobs_total / (${#archs[@]} + 1)))
[ "$jobs" -ge 1 ] || jobs=1
tests=(math_tests math_allocation_tests math_thread_tests math_cross_path_tests)
mkdir -p "$out"

# configure_and_build NAME [CMAKE OPTION...]: the library alone with its tests.
configure_and_build() {
  local name="$1"
  shift
  cmake -S "$root" -B "$out/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANE_MATH_ONLY=ON -DORVANE_MATH_TESTS=ON \
    "$@" &&
    CMAKE_BUILD_PARALLEL_LEVEL="$jobs" cmake --build "$out/$name" --target "${tests[@]}" math_operation_digest
}

# GoogleTest for the processor, and GLM's headers (the same everywhere) under
# a package of their own, so that no header of this machine's /usr/include
# comes into the cross build.
dependencies() {
  local arch="$1"
  local deps="$cache/$arch"
  local key
  key="$("${triple[$arch]}-g++" --version | head -n 1); googletest $(dpkg-query -W -f='${Version}' googletest)"
  if [ "$(cat "$deps/key" 2>/dev/null)" != "$key" ]; then
    rm -rf "$deps"
    cmake -S /usr/src/googletest -B "$deps/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF \
      -DCMAKE_INSTALL_PREFIX="$deps/prefix" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/linux-cross.cmake" \
      -DORVANE_CROSS_TRIPLE="${triple[$arch]}" -DORVANE_CROSS_PROCESSOR="${processor[$arch]}" &&
      CMAKE_BUILD_PARALLEL_LEVEL="$jobs" cmake --build "$deps/build" &&
      cmake --install "$deps/build" >/dev/null || return 1
    mkdir -p "$deps/glm/include" "$deps/glm/config"
    ln -s /usr/include/glm "$deps/glm/include/glm"
    cat >"$deps/glm/config/glmConfig.cmake" <<CONFIG
add_library(glm::glm INTERFACE IMPORTED)
set_target_properties(glm::glm PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "$deps/glm/include")
CONFIG
    rm -rf "$deps/build"
    echo "$key" >"$deps/key"
  fi
}

cross() {
  local arch="$1"
  local deps="$cache/$arch"
  local run
  IFS=';' read -r -a run <<<"$(runner "$arch")"
  run=(timeout -k 10 "$limit" "${run[@]}")
  dependencies "$arch" || { echo "FAIL: GoogleTest does not build for $arch"; return 1; }
  configure_and_build "$arch" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/linux-cross.cmake" \
    -DORVANE_CROSS_TRIPLE="${triple[$arch]}" -DORVANE_CROSS_PROCESSOR="${processor[$arch]}" \
    -DORVANE_CROSS_RUN="$(runner "$arch")" -DORVANE_CROSS_DEPS="$deps/prefix" \
    -DGTest_DIR="$(dirname "$(find "$deps/prefix" -name GTestConfig.cmake | head -n 1)")" \
    -Dglm_DIR="$deps/glm/config" || { echo "FAIL: the library or its tests do not build for $arch"; return 1; }
  for test in "${tests[@]}"; do
    "${run[@]}" "$out/$arch/tests/math/$test" --gtest_brief=1 ||
      { echo "FAIL: $test fails on $arch (exit $?; 124 is a run past $limit s)"; return 1; }
  done
  "${run[@]}" "$out/$arch/tests/math/math_operation_digest" >"$out/$arch.digest" ||
    { echo "FAIL: math_operation_digest fails on $arch"; return 1; }
}

started=$SECONDS
configure_and_build x86_64 >"$out/x86_64.log" 2>&1 &
native=$!
declare -A pids
for arch in "${archs[@]}"; do
  cross "$arch" >"$out/$arch.log" 2>&1 &
  pids[$arch]=$!
done
failed=0
if ! wait "$native" || ! "$out/x86_64/tests/math/math_operation_digest" >"$out/x86_64.digest"; then
  cat "$out/x86_64.log"
  echo "FAIL: the x86-64 digest could not be made" >&2
  failed=1
fi
for arch in "${archs[@]}"; do
  if ! wait "${pids[$arch]}"; then
    cat "$out/$arch.log"
    echo "FAIL: $arch (log: $out/$arch.log)" >&2
    failed=1
  elif [ "$failed" = 0 ] && ! diff "$out/x86_64.digest" "$out/$arch.digest" >"$out/$arch.diff"; then
    echo "FAIL: $arch's results differ from x86-64's in these operations (< x86-64, > $arch):" >&2
    cat "$out/$arch.diff" >&2
    failed=1
  else
    echo "$arch: every math test passes under $(basename "${emulator[$arch]}"); $(wc -l <"$out/$arch.digest") operations give x86-64's bits"
  fi
done
echo "cross-math: ${archs[*]} in $((SECONDS - started)) s"
exit "$failed"
