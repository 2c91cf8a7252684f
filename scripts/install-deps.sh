#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# Installs the Debian packages Pickora needs that are missing; says nothing when all are there.
#   scripts/install-deps.sh             what building and running need
#   scripts/install-deps.sh --test      that, and what the tests need
#   scripts/install-deps.sh --windows   that, and what the Windows build, its installer and
#                                       its tests under wine need
#   scripts/install-deps.sh --icons     that, and what scripts/make-icons.sh needs
#   scripts/install-deps.sh --list ...  prints the packages for the flags given, installs nothing
# Flags may be combined. Every program a script or test runs must come from a package named
# here for the flags it runs under: CTest's install_steps (scripts/checks/install-steps.py) checks it.
set -euo pipefail

packages=(
    g++ make cmake pkg-config git
    qt6-base-dev qt6-qpa-plugins qt6-wayland libcups2-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    fonts-crosextra-carlito fonts-dejavu-core fonts-noto-cjk
)
list=0
for flag in "$@"; do
    case "$flag" in
    --test | --windows | --icons) ;;
    --list) list=1 ;;
    *)
        echo "unknown flag: $flag" >&2
        exit 2
        ;;
    esac
done
# The X server with its window manager and the CUPS scheduler are fixtures of both the tests
# and the Windows installer's check.
fixtures=(
    xvfb openbox x11-utils xdotool
    cups-daemon cups-client cups-filters cups-filters-core-drivers poppler-utils ghostscript
)
if [[ " $* " == *" --windows "* ]]; then
    packages+=(
        g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64 ninja-build xz-utils
        nsis icoutils wine wine64 "${fixtures[@]}"
        binutils imagemagick xclip tesseract-ocr tesseract-ocr-eng cups-ipp-utils locales
        git python3 clang-tidy diffoscope-minimal
        # A TrueType face of Chinese and Japanese: wine's PostScript driver prints Noto Sans CJK's
        # PostScript outlines as nothing (tst_winprinting).
        fonts-wqy-zenhei
    )
fi
if [[ " $* " == *" --test "* ]]; then
    packages+=(
        "${fixtures[@]}" desktop-file-utils dpkg-dev file git python3 fonts-dejavu-core
        lintian appstream man-db groff-base
        dbus-daemon at-spi2-core python3-pyatspi weston qt6ct
        clang libclang-rt-14-dev clang-tidy clang-format reuse
        diffoscope-minimal locales
    )
fi
if [[ " $* " == *" --icons "* ]]; then
    packages+=(librsvg2-bin imagemagick)
fi
if [[ $list == 1 ]]; then
    printf '%s\n' "${packages[@]}" | sort -u
    exit 0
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
