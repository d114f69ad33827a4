#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the calculator need.
# Does nothing when every package is already there.
set -euo pipefail

packages=(
  g++ clang cmake make
  # The run-time of clang's sanitizers and of libFuzzer, which clang only recommends.
  libclang-rt-14-dev
  qt6-base-dev qt6-svg-dev libqt6svg6
  libgl-dev
  libgtest-dev libbenchmark-dev
  fonts-liberation2 fonts-dejavu-core
  # The validators of the desktop entry and the AppStream metainfo, which the tests run.
  desktop-file-utils appstream
  # For the Debian package's dependencies: dpkg-shlibdeps, and file, by which CPack picks the
  # programs to ask it about.
  dpkg-dev file
  # The layout of the source, which the tests check.
  clang-format
  # The X server, its resource loader (for Xft.dpi) and the X protocol library, by which a test
  # shows the real window on X11.
  xvfb x11-xserver-utils libx11-dev libxcb1-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
