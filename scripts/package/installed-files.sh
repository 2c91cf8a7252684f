#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# Checks that the program, its menu entry, its icons, its AppStream metainfo and its manual
# page are where a Linux desktop and man look for them, in the installed tree PREFIX
# (scripts/fixtures/installed-tree.sh installs it).
#   scripts/package/installed-files.sh PREFIX
set -euo pipefail
prefix=$1

status=0
need() { [[ -e "$prefix/$1" ]] || { echo "missing: $1"; status=1; }; }
need bin/pickora
need share/applications/org.pickora.Pickora.desktop
need share/metainfo/org.pickora.Pickora.metainfo.xml
need share/man/man1/pickora.1.gz
need share/doc/pickora/changelog.gz
need share/icons/hicolor/scalable/apps/pickora.svg
need share/doc/pickora/copyright
read -r -a sizes <"$(dirname "${BASH_SOURCE[0]}")/../../resources/icon-sizes.txt"
for size in "${sizes[@]}"; do
    need "share/icons/hicolor/${size}x${size}/apps/pickora.png"
    actual=$(file -b "$prefix/share/icons/hicolor/${size}x${size}/apps/pickora.png" | grep -o '[0-9]* x [0-9]*' || true)
    [[ "$actual" == "$size x $size" ]] || { echo "icon ${size}x${size} is $actual"; status=1; }
done
entry=$prefix/share/applications/org.pickora.Pickora.desktop
[[ -x "$prefix/bin/pickora" ]] || { echo "bin/pickora is not executable"; status=1; }
desktop-file-validate "$entry" || status=1
grep -qx 'Name=Pickora' "$entry" || { echo "Name"; status=1; }
grep -qx 'Icon=pickora' "$entry" || { echo "Icon"; status=1; }
grep -q '^Categories=.*Utility;' "$entry" || { echo "Categories"; status=1; }
[[ $status -eq 0 ]] && echo "install: 1 passed, 0 failed" || echo "install: 0 passed, 1 failed"
exit $status
