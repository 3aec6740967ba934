#!/usr/bin/env bash
# fetch-debian-source.sh PACKAGE DIR
# Downloads Debian's source package PACKAGE into DIR, checks its upstream
# tarball against the SHA-256 that the package's .dsc lists, and prints
# "<sha256> <path of the tarball>". Source entries for apt are derived from
# the machine's own Debian archive entries when none are configured yet, so
# nothing is fetched from anywhere but the archive the machine already uses.
set -euo pipefail

package="$1"
dir="$2"
sources_file=/etc/apt/sources.list.d/orvane-deb-src.sources

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi

has_source_entry() {
  apt-cache showsrc "$package" 2>/dev/null | grep -q '^Package:'
}

# Prints deb822 stanzas of type deb-src for every active binary entry of a
# Debian archive (a URI whose path is /debian or /debian-security, on any
# mirror), read from both the one-line and the deb822 formats.
derive_source_entries() {
  local list
  for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$list" ] || continue
    awk '
      /^[[:space:]]*deb[[:space:]]/ {
        sub(/^[[:space:]]*deb[[:space:]]+/, "")
        options = ""
        if ($0 ~ /^\[/) { options = substr($0, 2, index($0, "]") - 2); sub(/^\[[^]]*\][[:space:]]*/, "") }
        n = split($0, word, /[[:space:]]+/)
        if (word[1] !~ /\/debian(-security)?\/?$/) next
        components = word[3]
        for (i = 4; i <= n; i++) components = components " " word[i]
        print "Types: deb-src"
        print "URIs: " word[1]
        print "Suites: " word[2]
        print "Components: " components
        m = split(options, option, /[[:space:]]+/)
        for (i = 1; i <= m; i++) if (option[i] ~ /^signed-by=/) print "Signed-By: " substr(option[i], 11)
        print ""
      }' "$list"
  done
  for list in /etc/apt/sources.list.d/*.sources; do
    [ -f "$list" ] || continue
    [ "$list" = "$sources_file" ] && continue
    awk '
      BEGIN { RS = ""; FS = "\n" }
      {
        types = ""; uris = ""; enabled = "yes"; body = ""
        for (i = 1; i <= NF; i++) {
          line = $i
          if (line ~ /^[[:space:]]*#/) continue
          if (line ~ /^Types:/) { types = line; continue }
          if (line ~ /^URIs:/) uris = line
          if (line ~ /^Enabled:/) { enabled = tolower(line); sub(/^enabled:[[:space:]]*/, "", enabled) }
          body = body line "\n"
        }
        if (types !~ /[[:space:]]deb([[:space:]]|$)/ || enabled == "no") next
        if (uris !~ /\/debian(-security)?\/?([[:space:]]|$)/) next
        printf "Types: deb-src\n%s\n", body
      }' "$list"
  done
}

if ! has_source_entry; then
  if [ ! -f "$sources_file" ]; then
    entries="$(derive_source_entries)"
    if [ -z "$entries" ]; then
      echo "No Debian archive entry found in the apt sources to derive source entries from." >&2
      exit 1
    fi
    printf '%s\n' "$entries" | $sudo tee "$sources_file" >/dev/null
  fi
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q >&2
  if ! has_source_entry; then
    echo "apt knows no source package named $package." >&2
    exit 1
  fi
fi

mkdir -p "$dir"
dir="$(cd "$dir" && pwd)"
cd "$dir"
# Only the .dsc and the upstream tarball are needed. apt names them with
# their hashes from the archive's signed index, and apt-helper checks each
# download against that hash.
# apt leaves out files that are already in the current folder, so it lists
# them from an empty one.
listing="$(mktemp -d)"
uris="$(cd "$listing" && apt-get source --print-uris -q "$package" 2>/dev/null | grep "^'" || true)"
rmdir "$listing"
# As root apt cannot hand the download to its sandbox user in a private folder.
sandbox=()
if [ "$(id -u)" -eq 0 ]; then
  sandbox=(-o APT::Sandbox::User=root)
fi
dsc=""
while read -r uri file _ hash; do
  case "$file" in
    *.dsc | *.orig.tar.*) ;;
    *) continue ;;
  esac
  case "$file" in *.asc) continue ;; esac
  uri="${uri#\'}"
  uri="${uri%\'}"
  if [ ! -f "$file" ] || [ "SHA256:$(sha256sum "$file" | cut -d ' ' -f 1)" != "$hash" ]; then
    rm -f "$file"
    /usr/lib/apt/apt-helper "${sandbox[@]}" -q download-file "$uri" "$file" "$hash" >&2
  fi
  case "$file" in *.dsc) dsc="$file" ;; esac
done <<<"$uris"
if [ -z "$dsc" ]; then
  echo "apt lists no .dsc for the $package source package." >&2
  exit 1
fi

# Checksums-Sha256 lines are " <sha256> <size> <file name>".
read -r expected tarball < <(awk '
  /^Checksums-Sha256:/ { listing = 1; next }
  /^[^ ]/ { listing = 0 }
  listing && $3 ~ /\.orig\.tar\.[a-z0-9]+$/ { print $1, $3; exit }' "$dsc")
if [ -z "${tarball:-}" ] || [ ! -f "$tarball" ]; then
  echo "$dsc lists no upstream tarball that was downloaded." >&2
  exit 1
fi
actual="$(sha256sum "$tarball" | cut -d ' ' -f 1)"
if [ "$actual" != "$expected" ]; then
  echo "$tarball: SHA-256 $actual does not match $expected from $dsc." >&2
  exit 1
fi
echo "$actual $dir/$tarball"
