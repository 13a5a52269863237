#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the fuzz targets need; does nothing when all are there.
set -euo pipefail

packages=(
    cmake ninja-build g++ clang lld libclang-rt-14-dev pkg-config
    qt6-base-dev qt6-serialport-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libqt6sql6-sqlite
    qt6-translations-l10n libsqlite3-dev
    zlib1g-dev libqrencode-dev libgtest-dev libgmock-dev libbenchmark-dev
    ccache xvfb xauth
    zbar-tools openssl
    desktop-file-utils appstream
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
