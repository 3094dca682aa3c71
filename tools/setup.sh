# SPDX-FileCopyrightText: 2026 The Task Stopper developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by ./play and ./check: installs the Debian packages that are missing, then configures and builds.
set -euo pipefail

PACKAGES=(
    build-essential cmake ninja-build pkg-config ccache
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools libgl-dev libglx-dev libopengl-dev qt6-image-formats-plugins
    libxcb1-dev libxcb-xkb-dev libfontconfig-dev
    libsdl2-dev libasound2-dev
    pulseaudio pulseaudio-utils libpulse-dev qt6-multimedia-dev
    libgtest-dev xvfb xdotool
    at-spi2-core dbus-daemon python3-pyatspi
    fonts-ipafont-gothic
    reuse desktop-file-utils appstream clang-format
)

install_missing() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
    local dir=$1 type=$2
    shift 2
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
    cmake --build "$dir" -j"$(nproc)"
}
