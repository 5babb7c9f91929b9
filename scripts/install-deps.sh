#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the asset tools need.
# Idempotent and quick when everything is already there.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config clang clang-format clang-tidy
  libsdl2-dev libpng-dev libjpeg-dev libogg-dev libvorbis-dev zlib1g-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb x11-utils imagemagick
  libcairo2-dev libpango1.0-dev fonts-comfortaa espeak-ng sox xdotool locales
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
