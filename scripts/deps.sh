#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs to build, run and test, when any is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  libmicrohttpd-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  wamerican-huge wbritish-huge wcanadian-huge
  wordnet-base
  fonts-liberation fonts-comic-neue
  xvfb xdotool imagemagick x11-utils openbox libxcb1-dev
  desktop-file-utils appstream dpkg-dev file groff-base lintian python3-debian
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update
  "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
