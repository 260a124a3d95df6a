#!/usr/bin/env bash
# Installs the Debian packages the build needs (as root, or through sudo).
set -euo pipefail
PACKAGES=(
  build-essential cmake pkg-config googletest libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libdeflate-dev
  libcairo2-dev libpango1.0-dev fonts-noto-cjk fonts-dejavu-core
  clang libc++-14-dev libc++abi-14-dev
  xvfb xauth
)
# The browser build's tools, one package a line.
while read -r p; do
  [[ -z "$p" || "$p" == \#* ]] && continue
  # A Node.js from elsewhere brings its own npm, which Debian's would conflict with.
  [[ "$p" == npm ]] && command -v npm >/dev/null && continue
  PACKAGES+=("$p")
done < "$(dirname "$0")/web-packages.txt"
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then exit 0; fi
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
