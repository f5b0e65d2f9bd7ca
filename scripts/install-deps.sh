#!/usr/bin/env bash
# Installs the Debian packages the game, its tests and its tools need.
# Idempotent: packages already present are left alone; the package index is only
# refreshed when something is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang clang-format
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  fonts-wqy-microhei libfontconfig-dev
  libpugixml-dev libglu1-mesa-dev libpng-dev zlib1g-dev libpolyclipping-dev nlohmann-json3-dev
  libsqlite3-dev libcurl4-openssl-dev
  libavcodec-dev libavformat-dev libavutil-dev libswscale-dev
  ffmpeg
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  xvfb xauth xdotool
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# Node.js runs the reference SVG renderer of the real-file tests; any install will do.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  missing+=(nodejs npm)
fi

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
