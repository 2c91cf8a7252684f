#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# Builds the Debian package of a built tree with CPack and checks its contents and its
# declared dependencies.
#   scripts/check-deb.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$out" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null)
deb=$(ls "$out"/pickora_*.deb)

status=0
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/pickora ./usr/share/applications/pickora.desktop \
    ./usr/share/icons/hicolor/48x48/apps/pickora.png ./usr/share/icons/hicolor/scalable/apps/pickora.svg \
    ./usr/share/doc/pickora/copyright; do
    grep -q " $path\$" <<<"$contents" || { echo "not in the package: $path"; status=1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6gui6 libcups2 qt6-qpa-plugins fonts-crosextra-carlito; do
    grep -q "$package" <<<"$depends" || { echo "not a dependency: $package ($depends)"; status=1; }
done
[[ "$(dpkg-deb -f "$deb" Recommends)" == *qt6-wayland* ]] || { echo "not recommended: qt6-wayland"; status=1; }
[[ "$(dpkg-deb -f "$deb" Package)" == pickora ]] || { echo "package name"; status=1; }
[[ "$(dpkg-deb -f "$deb" Version)" == 1.0* ]] || { echo "version"; status=1; }
[[ $status -eq 0 ]] && echo "deb: 1 passed, 0 failed" || echo "deb: 0 passed, 1 failed"
exit $status
