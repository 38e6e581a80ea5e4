#!/usr/bin/env bash
# Installs the Debian packages Caldera builds on (only those that are missing),
# then configures and builds the tree in build/ (incremental after the first run).
# The build uses ccache when it is installed; the package test uses dpkg-dev,
# appstream and lintian.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

packages=(g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev libqscintilla2-qt6-dev libqcustomplot-dev
  libsqlite3-dev libtinyxml2-dev nlohmann-json3-dev libhunspell-dev hunspell-en-us
  libquazip1-qt6-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation xvfb xauth libgl-dev desktop-file-utils
  ccache dpkg-dev appstream lintian)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build=${CALDERA_BUILD_DIR:-$root/build}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
jobs=$(nproc 2>/dev/null || echo 2)
cmake --build "$build" --parallel "$jobs"
