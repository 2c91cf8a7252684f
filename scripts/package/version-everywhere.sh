#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# Checks that the one version, the CMake project's, is what every place that shows it says:
# the About box, the Windows resource, the packages, the metainfo's newest release, the manual
# page, NEWS and the Debian changelog; the metainfo, the page and the changelog as installed in
# PREFIX (scripts/fixtures/installed-tree.sh installs it).
#   scripts/package/version-everywhere.sh SOURCE_DIR BUILD_DIR PREFIX PROJECT_VERSION
set -euo pipefail
source_dir=$1
build=$2
prefix=$3
version=$4

status=0
same() { # same WHERE WHAT-IT-SAYS [EXPECTED]
    [[ "$2" == "${3:-$version}" ]] || { echo "$1 says \"$2\", the project version is $version"; status=1; }
}
same "the About box (Config.h)" "$(sed -n 's/^#define PICKORA_VERSION "\(.*\)"$/\1/p' "$build/generated/shell/Config.h")"

rc=$build/resources/made/pickora.rc
IFS=. read -r -a numbers <<<"$version.0.0.0"
same "the Windows resource's FILEVERSION" "$(sed -n 's/^FILEVERSION //p' "$rc")" "${numbers[0]},${numbers[1]},${numbers[2]},${numbers[3]}"
same "the Windows resource's PRODUCTVERSION" "$(sed -n 's/^PRODUCTVERSION //p' "$rc")" "${numbers[0]},${numbers[1]},${numbers[2]},${numbers[3]}"
same "the Windows resource's FileVersion" "$(sed -n 's/.*VALUE "FileVersion", "\(.*\)"$/\1/p' "$rc")"
same "the Windows resource's ProductVersion" "$(sed -n 's/.*VALUE "ProductVersion", "\(.*\)"$/\1/p' "$rc")"

# Every version CPack is given, whatever the generator; the deb's own is checked by deb.sh.
while read -r name value; do
    same "CPack's $name" "$value"
done < <(sed -n 's/^set(\(CPACK_[A-Z_]*VERSION\) "\(.*\)")$/\1 \2/p' "$build/CPackConfig.cmake")
grep -q '^set(CPACK_PACKAGE_VERSION ' "$build/CPackConfig.cmake" || { echo "CPack is given no version"; status=1; }

metainfo=$prefix/share/metainfo/org.pickora.Pickora.metainfo.xml
same "the metainfo's newest release" \
    "$(grep -m1 -o '<release version="[^"]*"' "$metainfo" | sed 's/.*version="\(.*\)"/\1/')"
same "the manual page" "$(zcat "$prefix/share/man/man1/pickora.1.gz" | sed -n 's/^\.TH PICKORA 1 "[^"]*" "Pickora \([^"]*\)".*/\1/p')"
same "NEWS's newest release" "$(grep -m1 -oE '^[0-9][0-9.]* \([0-9-]+\)$' "$source_dir/NEWS" | cut -d' ' -f1)"
same "the Debian changelog" "$(zcat "$prefix/share/doc/pickora/changelog.gz" | head -1 | sed -n 's/^pickora (\(.*\)) .*/\1/p')"
[[ $status -eq 0 ]] && echo "version: 1 passed, 0 failed" || echo "version: 0 passed, 1 failed"
exit $status
