#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# Fails when a library includes from a layer above it. Every include names its layer from the
# project root; the layers are core <- draw, print <- widgets <- shell, with resources apart.
set -euo pipefail
cd "${1:-.}"
declare -A allowed=(
    [core]="core"
    [draw]="core draw"
    [print]="core print"
    [resources]="resources"
    [widgets]="core draw print widgets"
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
done
[[ $status -eq 0 ]] && echo "layers: $count includes, none from a layer above"
exit $status
