#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# Fails when a library includes from, or links, a layer above it or beside it. Every include
# names its layer from the project root; the layers are core <- draw <- widgets <- shell and
# core <- print <- shell, with resources apart: the controls know nothing of printing.
# print/ is layered inside too: see below.
set -euo pipefail
cd "${1:-.}"
declare -A allowed=(
    [core]="core"
    [draw]="core draw"
    [print]="core print"
    [resources]="resources"
    [widgets]="core draw widgets"
    [shell]="core draw print resources widgets shell"
)
status=0
count=0
for layer in "${!allowed[@]}"; do
    while IFS=: read -r file line include; do
        used=${include#*\"}
        used=${used%%/*}
        count=$((count + 1))
        if [[ " ${allowed[$layer]} " != *" $used "* ]]; then
            echo "$file:$line: $layer includes from $used: $include" >&2
            status=1
        fi
    done < <(git grep -n -E '^#include "[a-z]+/' -- "$layer/*.h" "$layer/*.cpp" || true)
    # A library linked publicly reaches everything above that links this one.
    while IFS=: read -r file line used; do
        used=${used#pickora_}
        [[ -v "allowed[$used]" ]] || continue
        count=$((count + 1))
        if [[ " ${allowed[$layer]} " != *" $used "* ]]; then
            echo "$file:$line: $layer links $used" >&2
            status=1
        fi
    done < <(git grep -n -o -E '\bpickora_[a-z]+\b' -- "$layer/CMakeLists.txt" || true)
done
# Inside print/: the layout knows no print system and nothing of print/'s own; the shared part
# knows the layout; each print system knows those two and never the other system.
declare -A print_allowed=(
    [print/layout]="print/layout"
    [print]="print/layout print"
    [print/cups]="print/layout print print/cups"
    [print/windows]="print/layout print print/windows"
)
for part in "${!print_allowed[@]}"; do
    while IFS=: read -r file line include; do
        [[ $(dirname "$file") == "$part" ]] || continue
        used=${include#*\"}
        used=$(dirname "${used%\"*}")
        count=$((count + 1))
        if [[ " ${print_allowed[$part]} " != *" $used "* ]]; then
            echo "$file:$line: $part includes from $used: $include" >&2
            status=1
        fi
    done < <(git grep -n -E '^#include "print/' -- "$part/*.h" "$part/*.cpp" || true)
done
[[ $status -eq 0 ]] && echo "layers: $count includes and links, none from a layer above or beside"
exit $status
