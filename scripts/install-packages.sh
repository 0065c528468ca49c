#!/usr/bin/env bash
# Installs the Debian packages that building and testing need; does nothing when all are there.
set -euo pipefail
# One package a line, so that features add theirs without touching another's line.
packages=(
  cmake
  g++
  ninja-build
  pkg-config
  qt6-base-dev
  qt6-image-formats-plugins
  # the sanitizer build loads the JPEG reader at start (tests/CMakeLists.txt says why)
  libjpeg-dev
  libid3-3.8.3-dev
  # the CRC-32 of a tag save's journal
  zlib1g-dev
  libmpg123-dev
  libgtest-dev
  libudev-dev
  dbus-daemon
  python3-dbusmock
  # the window's pictures (breeze's icons are SVG) and faces metric-compatible with its fonts
  breeze-icon-theme
  libqt6svg6
  fonts-liberation
  # the language menu: Chinese, Japanese and Korean faces, and a metric twin of Times New Roman
  fonts-wqy-microhei
  fonts-liberation2
  # stand-ins of close metrics for the faces the East-Asian locales name
  fonts-arphic-uming
  fonts-ipafont-gothic
  fonts-baekmuk
  # formatting the player's disk, and reading the result in the tests
  dosfstools
  mtools
  # a FAT volume mounted in user space, for the tests of what a FAT driver does to a copy
  fusefat
  # the collection bench counts system calls per file
  strace
  # songs as encoders write them, for the tests of stream facts
  lame
  sox
  libsox-fmt-mp3
  # a tray host, for trying zeltray by hand under a bare X server
  trayer
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
