#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# Runs a Windows program of the windows preset's build under wine, with Qt's DLLs, its plugins
# and the compiler's run-time DLLs found where the build has them, in a wine prefix of the
# build's own (made on first use, without asking anything).
#   scripts/windows/wine-run.sh PROGRAM.exe [ARGUMENTS...]
# WINEPREFIX, when set, names another prefix.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
qt=$root/build-windows-qt/qt6-mingw
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
export WINEPREFIX=${WINEPREFIX:-$root/build-windows/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
export WINEPATH="Z:$qt/bin;Z:$runtime;Z:/usr/x86_64-w64-mingw32/lib"
export QT_PLUGIN_PATH="Z:$qt/plugins"
if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
    mkdir -p "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1 || true
    wineserver --wait || true
fi
# Wine leaves out of a Windows program's environment every variable whose name begins with QT_
# (QT_QPA_PLATFORM among them): cmd sets those again, just for the program.
settings=""
while IFS='=' read -r name value; do
    settings+="set $name=$value&& "
done < <(env | grep -E '^QT_[A-Z_]*=' || true)
program=$1
shift
[[ "$program" == */* || -f "$program" ]] && program=$(winepath -w "$program" 2>/dev/null)
arguments=("$@")
# A QtTest program's output does not reach a pipe from under wine: it writes a file, shown after.
log=""
if [[ "$program" =~ (^|\\)tst_[a-z]+\.exe$ ]]; then
    log=$(mktemp)
    arguments+=(-o "$(winepath -w "$log" 2>/dev/null),txt")
fi
status=0
# Unquoted: wine would escape the quotes for cmd. The build's paths have no spaces.
wine cmd /c "$settings$program ${arguments[*]}" || status=$?
if [[ -n "$log" ]]; then
    cat "$log"
    rm -f "$log"
fi
exit $status
