#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# Fails when two tracked paths differ only by case: Windows and macOS check out one of them.
set -euo pipefail
cd "${1:-.}"
clashes=$(git ls-files | sort -f | uniq -Di)
if [[ -n "$clashes" ]]; then
    echo "Paths that differ only by case:" >&2
    echo "$clashes" >&2
    exit 1
fi
echo "$(git ls-files | wc -l) paths, none differing only by case"
