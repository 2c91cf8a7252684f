#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# Makes the Qt for Windows that the windows preset builds against, in build-windows-qt/qt6-mingw:
# Qt 6.4.2's base module cross-built with mingw-w64 from Debian's own qt6-base source, the same
# version as the host tools in qt6-base-dev-tools.
#   scripts/windows/qt.sh ARCHIVE   unpacks a build made before (qt6-mingw-*.tar.xz)
#   scripts/windows/qt.sh           unpacks ../shared/windows/qt6-mingw-6.4.2.tar.xz when it is
#                                   there; otherwise builds Qt from Debian's source (about an hour
#                                   on two cores; adds Debian's source archive to apt if missing)
# Does nothing when that Qt is there already. Prints its folder.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cache=$root/build-windows-qt
prefix=$cache/qt6-mingw
archive=${1:-}
[[ -z "$archive" && -f "$root/../shared/windows/qt6-mingw-6.4.2.tar.xz" ]] &&
    archive=$root/../shared/windows/qt6-mingw-6.4.2.tar.xz

if [[ -f "$prefix/lib/cmake/Qt6/qt.toolchain.cmake" ]]; then
    echo "$prefix"
    exit 0
fi
mkdir -p "$cache"
if [[ -n "$archive" ]]; then
    tar -xJf "$archive" -C "$cache"
    echo "$prefix"
    exit 0
fi

# From Debian's source package.
"$root/scripts/install-deps.sh" --windows >&2
if ! apt-get source --print-uris qt6-base >/dev/null 2>&1; then
    echo "Adding Debian's source archive to apt" >&2
    cat >/etc/apt/sources.list.d/pickora-debian-src.sources <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
    apt-get update -qq
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
apt-get source --download-only qt6-base >&2
tar -xJf qt6-base_6.4.2+dfsg.orig.tar.xz
# Qt 6.4.2 leaves dynamic GL on without OpenGL, and the Windows plugin then names OpenGL classes.
sed -i 's/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' \
    qtbase-everywhere-src-6.4.2/src/plugins/platforms/windows/qwindowswindow.cpp
# Debian's source has no wintab.h: tablet events are off. DirectWrite needs direct2d, which is on
# by default, or Print Support fails to link.
cmake -G Ninja -S qtbase-everywhere-src-6.4.2 -B build \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_QMAKE_TARGET_MKSPEC=win32-g++ \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF \
    -DFEATURE_xml=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF \
    -DFEATURE_system_jpeg=OFF -DFEATURE_system_doubleconversion=OFF -DFEATURE_icu=OFF \
    -DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF >&2
cmake --build build --parallel "$(nproc)" >&2
cmake --install build >&2
echo "$prefix"
