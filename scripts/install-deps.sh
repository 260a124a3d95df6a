#!/usr/bin/env bash
# Installs the Debian packages of the named groups that are missing (as root,
# or through sudo). Each group's packages are listed in scripts/GROUP-packages.txt:
#   desktop  building and playing the desktop game (./scripts/play.sh)
#   test     the tests beyond the desktop's (./scripts/test.sh)
#   web      the browser build and its tests (./scripts/web.sh)
#   package  building and checking the Debian packages (packaging/build-debs.sh)
#   ./scripts/install-deps.sh desktop [test] [web] [package]
set -euo pipefail
DIR="$(dirname "$0")"
[ $# -gt 0 ] || { echo "usage: scripts/install-deps.sh desktop|test|web|package ..." >&2; exit 2; }
PACKAGES=()
for group in "$@"; do
  list="$DIR/$group-packages.txt"
  [ -f "$list" ] || { echo "install-deps: no package group '$group'" >&2; exit 2; }
  while read -r p; do
    [[ -z "$p" || "$p" == \#* ]] && continue
    # A Node.js from elsewhere brings its own npm, which Debian's would conflict with.
    [[ "$p" == npm ]] && command -v npm >/dev/null && continue
    PACKAGES+=("$p")
  done < "$list"
done
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then exit 0; fi
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
