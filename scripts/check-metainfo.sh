#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# Installs a built tree into a temporary prefix and checks the AppStream metainfo and the
# desktop entry there: both valid, the entry's file name the metainfo's id, the launchable that
# entry, the binary it provides installed, a content rating, and the newest release NEWS's.
#   scripts/check-metainfo.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
shopt -s nullglob
metainfos=("$prefix"/share/metainfo/*.metainfo.xml)
entries=("$prefix"/share/applications/*.desktop)
[[ ${#metainfos[@]} -eq 1 && ${#entries[@]} -eq 1 ]] ||
    { echo "one metainfo and one desktop entry expected: ${metainfos[*]} ${entries[*]}"; exit 1; }
metainfo=${metainfos[0]}
entry=${entries[0]}
appstreamcli validate --no-net "$metainfo" || { echo "appstreamcli finds faults"; status=1; }
desktop-file-validate "$entry" || { echo "desktop-file-validate finds faults"; status=1; }

# id, the launchable, the binaries, whether there is a content rating, the newest release.
read -r id launchable binaries rating release date < <(python3 - "$metainfo" <<'PY'
import sys
import xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
release = root.find("releases/release")
print(root.findtext("id", "-"), root.findtext("launchable[@type='desktop-id']", "-"),
      ",".join(b.text for b in root.findall("provides/binary")) or "-",
      "yes" if root.find("content_rating[@type='oars-1.1']") is not None else "no",
      release.get("version", "-") if release is not None else "-",
      release.get("date", "-") if release is not None else "-")
PY
)
[[ "$id" == *.*.* ]] || { echo "id $id is not in reverse-DNS form"; status=1; }
[[ "$(basename "$metainfo")" == "$id.metainfo.xml" ]] || { echo "metainfo file $(basename "$metainfo") for id $id"; status=1; }
[[ "$(basename "$entry")" == "$id.desktop" ]] || { echo "desktop entry $(basename "$entry") for id $id"; status=1; }
[[ "$launchable" == "$id.desktop" ]] || { echo "launchable $launchable for id $id"; status=1; }
[[ "$binaries" == pickora && -x "$prefix/bin/pickora" ]] || { echo "provides binary: $binaries"; status=1; }
[[ "$rating" == yes ]] || { echo "no OARS content rating"; status=1; }
news=$(grep -m1 -E '^[0-9][0-9.]* \([0-9]{4}-[0-9]{2}-[0-9]{2}\)$' "$source_dir/NEWS" || true)
[[ "$news" == "$release ($date)" ]] || { echo "newest release $release ($date), NEWS's $news"; status=1; }
[[ $status -eq 0 ]] && echo "metainfo: 1 passed, 0 failed" || echo "metainfo: 0 passed, 1 failed"
exit $status
