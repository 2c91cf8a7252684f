#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# Installs the Debian packages Pickora needs that are missing; says nothing when all are there.
#   scripts/install-deps.sh             what building and running need
#   scripts/install-deps.sh --test      that, and what the tests need
#   scripts/install-deps.sh --windows   that, and what the Windows build, its installer and
#                                       its tests under wine need (both flags may be given)
set -euo pipefail

packages=(
    g++ make cmake pkg-config
    qt6-base-dev qt6-qpa-plugins qt6-wayland libcups2-dev
    fonts-crosextra-carlito
)
for flag in "$@"; do
    [[ "$flag" == "--test" || "$flag" == "--windows" ]] || { echo "unknown flag: $flag" >&2; exit 2; }
done
if [[ " $* " == *" --windows "* ]]; then
    packages+=(
        g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64 ninja-build xz-utils
        nsis icoutils wine wine64 xvfb openbox x11-utils xdotool
        cups-daemon cups-client cups-filters cups-filters-core-drivers poppler-utils ghostscript
        tesseract-ocr tesseract-ocr-eng
    )
fi
if [[ " $* " == *" --test "* ]]; then
    packages+=(
        cups-daemon cups-client cups-filters cups-filters-core-drivers poppler-utils ghostscript
        desktop-file-utils dpkg-dev file
        xvfb openbox x11-utils xdotool
        dbus-daemon at-spi2-core python3-pyatspi weston qt6ct
        clang libclang-rt-14-dev clang-tidy
    )
fi

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

as_root=()
if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || { echo "Run as root or install sudo to add: ${missing[*]}" >&2; exit 1; }
    as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
