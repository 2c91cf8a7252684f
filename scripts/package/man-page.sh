#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# Checks the manual page in the installed tree PREFIX (scripts/fixtures/installed-tree.sh
# installs it): man formats it without a warning, and it covers what a user looks for in it.
#   scripts/package/man-page.sh PREFIX
set -euo pipefail
prefix=$1

status=0
page=$prefix/share/man/man1/pickora.1.gz
[[ -f "$page" ]] || { echo "missing: share/man/man1/pickora.1.gz"; echo "man: 0 passed, 1 failed"; exit 1; }
gzip -t "$page" || status=1
# As lintian formats it: every groff warning shown.
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null || true)
[[ -z "$warnings" ]] || { echo "man --warnings: $warnings"; status=1; }
text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$page" 2>/dev/null)

for section in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS PRINTING ENVIRONMENT FILES; do
    grep -qx "$section" <<<"$text" || { echo "no section $section"; status=1; }
done
# The keys, the printer's choice, the language, the one file written.
for word in 'takes no arguments' 'keeps no settings' Enter Esc Alt+C Alt+P Alt+A Tab \
    LPDEST PRINTER lpoptions CUPS_SERVER TMPDIR LANGUAGE LC_ALL LC_MESSAGES LANG \
    'pickora-XXXXXX.pdf'; do
    grep -qF -- "$word" <<<"$text" || { echo "the page does not say: $word"; status=1; }
done
[[ $status -eq 0 ]] && echo "man: 1 passed, 0 failed" || echo "man: 0 passed, 1 failed"
exit $status
