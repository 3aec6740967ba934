# Sourced by the Wine scripts: the environment of every Wine process of the
# tests, in the prefix WINEPREFIX (set before sourcing). Wine's own messages
# off, no Mono or Gecko installer, and the 64-bit loader where it is apart.
export WINEPREFIX
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
wine=wine
[ -x /usr/lib/wine/wine64 ] && wine=/usr/lib/wine/wine64
