# Sourced by the scripts that build libraries from Debian's source packages.
# install_cached NAME PACKAGE DEPS RECIPE-FILE...
# Installs the library NAME, built from Debian's source package PACKAGE by the
# function build_NAME (called with a work folder holding src/ and the prefix
# to install into), into DEPS/NAME. A finished build is kept in
# ~/.cache/orvane/NAME-<tarball sha256>-<recipe hash> and reused from there;
# the recipe hash covers build_NAME and the RECIPE-FILEs.
install_cached() {
  local name="$1" package="$2" deps="$3" sha tarball recipe key cache
  shift 3
  local prefix="$deps/$name" work="$deps/build-$name"
  read -r sha tarball < <(bash "$root/tools/fetch-debian-source.sh" "$package" "$deps/src/$package")
  recipe="$(declare -f "build_$name" | cat - "$@" | sha256sum | cut -c 1-12)"
  key="$sha-$recipe"
  cache="${XDG_CACHE_HOME:-$HOME/.cache}/orvane/$name-$key"

  if [ "$(cat "$prefix/.build-key" 2>/dev/null)" = "$key" ]; then
    echo "$name is up to date in $prefix"
    return
  fi
  rm -rf "$prefix"
  if [ -f "$cache/.build-key" ]; then
    echo "$name: reusing $cache"
  else
    echo "$name: building $(basename "$tarball")"
    rm -rf "$work"
    mkdir -p "$work/src"
    tar -xf "$tarball" -C "$work/src" --strip-components=1
    "build_$name" "$work" "$work/install" >"$work.log" 2>&1 || { cat "$work.log" >&2; exit 1; }
    echo "$key" >"$work/install/.build-key"
    mkdir -p "$(dirname "$cache")"
    rm -rf "$cache.partial.$$"
    cp -a "$work/install" "$cache.partial.$$"
    rm -rf "$cache"
    mv "$cache.partial.$$" "$cache"
    rm -rf "$work" "$work.log"
  fi
  mkdir -p "$deps"
  cp -a "$cache" "$prefix"
  echo "$name installed in $prefix"
}
