# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# A silent uninstall that leaves nothing behind.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

wine "$program_files/Uninstall.exe" /S
wineserver --wait
for _ in $(seq 100); do [[ -e "$program_files" ]] || break; sleep 0.2; done
check "silent uninstall removes the program's folder" test ! -e "$program_files"
check "and the Start-menu entry" test ! -e "$menu"
