#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# Checks the AppStream metainfo and the desktop entry in the installed tree PREFIX
# (scripts/fixtures/installed-tree.sh installs it): both valid, the entry's file name the
# metainfo's id, the launchable that entry, the binary it provides installed, a content rating,
# the newest release NEWS's, and every language the program speaks (translations/pickora_*.ts)
# in both: the entry's GenericName, Comment and Keywords, the metainfo's summary, developer name
# and each paragraph and item of its description, as this script and appstreamcli each read them.
#   scripts/package/metainfo.sh SOURCE_DIR PREFIX
set -euo pipefail
source_dir=$1
prefix=$2
# What the check writes goes here: the installed tree is shared, and only read.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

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

# The languages under the names the .ts files give them (pt_BR, as desktop entries and gettext
# write it), each in both files and no other.
languages=()
for ts in "$source_dir"/translations/pickora_*.ts; do
    name=$(basename "$ts" .ts)
    languages+=("${name#pickora_}")
done
[[ ${#languages[@]} -gt 0 ]] || { echo "no translations in $source_dir/translations"; status=1; }
summaries=$scratch/summaries
python3 - "$metainfo" "$entry" "$summaries" "${languages[@]}" <<'PY' || status=1
import re
import sys
import xml.etree.ElementTree as ET

metainfo, entry, summaries, languages = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
LANG = "{http://www.w3.org/XML/1998/namespace}lang"
faults = []

# The desktop entry's own group, key[locale] -> value.
keys, group = {}, None
for line in open(entry, encoding="utf-8").read().splitlines():
    if line.startswith("["):
        group = line
    elif group == "[Desktop Entry]" and "=" in line and not line.startswith("#"):
        key, value = line.split("=", 1)
        keys[key.strip()] = value.strip()
# The program's name is its name in every language; what it is and does is said in each.
for key, value in keys.items():
    match = re.fullmatch(r"(\w+)\[([^]]*)\]", key)
    if match and match.group(2) not in languages:
        faults.append(f"desktop entry: {key} in a language the program does not speak")
    if match and match.group(1) == "Name" and value != keys.get("Name"):
        faults.append(f"desktop entry: {key}={value}, the program's name is {keys.get('Name')}")
for key in ("GenericName", "Comment", "Keywords"):
    if key not in keys:
        faults.append(f"desktop entry: no {key}")
        continue
    for language in languages:
        value = keys.get(f"{key}[{language}]", "")
        if not value or value == keys[key]:
            faults.append(f"desktop entry: {key}[{language}] missing or in English")

root = ET.parse(metainfo).getroot()
for element in root.iter():
    if element.get(LANG) is not None and element.get(LANG) not in languages:
        faults.append(f"metainfo: <{element.tag} xml:lang=\"{element.get(LANG)}\"> is no language of the program's")
# The summary and the developer name, one in English and one in each language.
for tag in ("summary", "developer_name"):
    english = [e for e in root.findall(tag) if e.get(LANG) is None]
    if len(english) != 1:
        faults.append(f"metainfo: {len(english)} <{tag}> in English")
    for language in languages:
        said = [(e.text or "").strip() for e in root.findall(tag) if e.get(LANG) == language]
        if len(said) != 1 or not said[0] or english and said[0] == (english[0].text or "").strip():
            faults.append(f"metainfo: <{tag} xml:lang=\"{language}\"> missing, repeated or in English")
with open(summaries, "w", encoding="utf-8") as out:
    for language in languages:
        said = [e.text or "" for e in root.findall("summary") if e.get(LANG) == language]
        out.write(f"{language}={said[0].strip() if said else ''}\n")
# Each paragraph and item of the description followed by its translations, one in each language.
description = root.find("description")
for parent in [] if description is None else [description, *description.iter("ul"), *description.iter("ol")]:
    children = [c for c in parent if c.tag in ("p", "li")]
    for index, child in enumerate(children):
        if child.get(LANG) is not None:
            continue
        following = []
        for after in children[index + 1:]:
            if after.get(LANG) is None:
                break
            following.append(after)
        text = " ".join("".join(child.itertext()).split())
        for language in languages:
            said = [a for a in following if a.get(LANG) == language]
            if len(said) != 1 or said[0].tag != child.tag or not "".join(said[0].itertext()).strip():
                faults.append(f"metainfo: <{child.tag}> \"{text[:40]}…\" not once in {language}")
for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
PY

# appstreamcli reads the same summaries: the entry it makes from the metainfo says each in its
# language. It wants an icon in the metainfo, which the installed one leaves to the entry.
if [[ -s "$summaries" ]]; then
    icon=$(sed -n 's/^Icon=//p' "$entry")
    sed "s|</launchable>|&\n  <icon type=\"stock\">$icon</icon>|" "$metainfo" >"$scratch/read.metainfo.xml"
    appstreamcli make-desktop-file "$scratch/read.metainfo.xml" "$scratch/read.desktop" >/dev/null ||
        { echo "appstreamcli cannot make a desktop entry of the metainfo"; status=1; }
    while IFS='=' read -r language summary; do
        read_back=$(sed -n "s/^Comment\[$language\]=//p" "$scratch/read.desktop" 2>/dev/null || true)
        [[ -n "$summary" && "$read_back" == "$summary" ]] ||
            { echo "appstreamcli reads the $language summary as '$read_back', not '$summary'"; status=1; }
    done <"$summaries"
fi
[[ $status -eq 0 ]] && echo "metainfo: 1 passed, 0 failed" || echo "metainfo: 0 passed, 1 failed"
exit $status
