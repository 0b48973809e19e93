#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the window need.
# Only asks apt for what is missing; uses sudo when not run as root.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  libcurl4-openssl-dev libcpp-httplib-dev
  libsdl2-dev libepoxy-dev libimgui-dev fonts-dejavu-core fonts-font-awesome
  libicu-dev libfontconfig-dev fonts-noto-core fonts-noto-cjk fonts-symbola
  xvfb xauth libgl1-mesa-dri desktop-file-utils python3 strace
  mono-mcs mono-runtime
  clang libclang-rt-14-dev
)
if [ "$#" -gt 0 ]; then packages=("$@"); fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ "${#missing[@]}" -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
