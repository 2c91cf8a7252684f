#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# Builds the Debian packages of a built tree with CPack, checks their contents and declared
# dependencies, and has lintian find no error and no warning in them.
#   scripts/package/deb.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$out" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null)
deb=$(ls "$out"/pickora_*.deb)
dbgsym=$(ls "$out"/pickora-dbgsym_*.ddeb)
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")

status=0
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/pickora ./usr/share/applications/org.pickora.Pickora.desktop \
    ./usr/share/metainfo/org.pickora.Pickora.metainfo.xml ./usr/share/man/man1/pickora.1.gz \
    ./usr/share/icons/hicolor/48x48/apps/pickora.png ./usr/share/icons/hicolor/scalable/apps/pickora.svg \
    ./usr/share/doc/pickora/copyright ./usr/share/doc/pickora/changelog.gz; do
    grep -q " $path\$" <<<"$contents" || { echo "not in the package: $path"; status=1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6gui6 libcups2 qt6-qpa-plugins fonts-crosextra-carlito qt6-translations-l10n; do
    grep -q "$package" <<<"$depends" || { echo "not a dependency: $package ($depends)"; status=1; }
done
[[ "$(dpkg-deb -f "$deb" Recommends)" == *qt6-wayland* ]] || { echo "not recommended: qt6-wayland"; status=1; }
[[ "$(dpkg-deb -f "$deb" Package)" == pickora ]] || { echo "package name"; status=1; }
[[ "$(dpkg-deb -f "$deb" Section)" == utils ]] || { echo "section: $(dpkg-deb -f "$deb" Section)"; status=1; }
for package in "$deb" "$dbgsym"; do
    [[ -n "$version" && "$(dpkg-deb -f "$package" Version)" == "$version" ]] ||
        { echo "$(basename "$package"): version $(dpkg-deb -f "$package" Version), the project's $version"; status=1; }
done
# The program's debugging information is in the -dbgsym package, under its build id.
dpkg-deb -x "$deb" "$out/root"
build_id=$(file -b "$out/root/usr/bin/pickora" | grep -o 'BuildID\[sha1\]=[0-9a-f]*' | cut -d= -f2)
[[ "$(file -b "$out/root/usr/bin/pickora")" == *", stripped"* ]] || { echo "usr/bin/pickora is not stripped"; status=1; }
grep -q " ./usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug\$" <<<"$(dpkg-deb -c "$dbgsym")" ||
    { echo "no debugging information for build id $build_id in $(basename "$dbgsym")"; status=1; }
# The changelog's newest entry is this version's.
[[ "$(zcat "$out/root/usr/share/doc/pickora/changelog.gz" | head -1)" == "pickora ($version) "* ]] ||
    { echo "the changelog's newest entry is not $version"; status=1; }

# Errors and warnings fail; lintian's notes (I:) are shown, not counted.
findings=$(lintian --display-info --fail-on none "$deb" "$dbgsym" 2>&1 | grep -v '^running with root privileges' || true)
[[ -n "$findings" ]] && echo "$findings"
grep -q '^[EW]: ' <<<"$findings" && { echo "lintian finds errors or warnings"; status=1; }
[[ $status -eq 0 ]] && echo "deb: 1 passed, 0 failed" || echo "deb: 0 passed, 1 failed"
exit $status
