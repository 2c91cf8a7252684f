#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# The Windows installer as a user meets it, under wine on a private X server with openbox and a
# private CUPS scheduler (wine's printers are CUPS's, so its PDF queue is the default printer):
# a silent install into a fresh wine prefix, the installed program started from its Start-menu
# shortcut's target and driven with xdotool (place and size, focus and keys, a draw, About,
# Clear, the message boxes, a print read back from the PDF), then a silent uninstall that must
# leave nothing behind. On the way: the installer in a German and a Swedish Windows (German, and
# the language choice where it speaks none of the program's languages), its licence page, the
# third-party notices in the install folder, the Add/Remove Programs entry, and the installed
# program in German. Screenshots go to BUILD/windows-*.png.
#   scripts/package/windows-installer.sh BUILD     BUILD holds pickora-<version>-win64.exe (cpack)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$(cd "${1:?build folder}" && pwd)
installer=$(ls "$build"/pickora-*-win64.exe | head -n1)
work=$(mktemp -d /tmp/pickora-wine.XXXXXX)
failures=0
cleanup() {
    wineserver -k 2>/dev/null || true
    bash "$root/scripts/fixtures/cups-scheduler.sh" stop "$work/cups" >/dev/null 2>&1 || true
    bash "$root/scripts/fixtures/x11-server.sh" stop "$work/x11" >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

bash "$root/scripts/fixtures/x11-server.sh" start "$work/x11" >/dev/null
bash "$root/scripts/fixtures/cups-scheduler.sh" start "$work/cups" >/dev/null
export DISPLAY
DISPLAY=$(cat "$work/x11/display")
export CUPS_SERVER=$work/cups/cups.sock
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot --init >/dev/null 2>&1
wineserver --wait
# Wine takes a Windows display language from the Unix locale, which must be there to be taken:
# made for this run, with glibc's own locale sources, and given only to the runs that take it
# (LOCPATH hides the system's locales from everything else).
locales=$work/locale
mkdir -p "$locales"
for locale in de_DE sv_SE; do
    localedef -i "$locale" -f UTF-8 "$locales/$locale.UTF-8"
done

# The steps, in the order they run: each goes on from where the one before left wine, the
# program and the scheduler.
source "$(dirname "${BASH_SOURCE[0]}")/windows-installer/common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/windows-installer/installer-language.sh"
source "$(dirname "${BASH_SOURCE[0]}")/windows-installer/install.sh"
source "$(dirname "${BASH_SOURCE[0]}")/windows-installer/program.sh"
source "$(dirname "${BASH_SOURCE[0]}")/windows-installer/print.sh"
source "$(dirname "${BASH_SOURCE[0]}")/windows-installer/numbers-required.sh"
source "$(dirname "${BASH_SOURCE[0]}")/windows-installer/no-printer.sh"
source "$(dirname "${BASH_SOURCE[0]}")/windows-installer/program-german.sh"
source "$(dirname "${BASH_SOURCE[0]}")/windows-installer/uninstall.sh"

echo "windows-check: $failures failed"
exit $((failures > 0))
