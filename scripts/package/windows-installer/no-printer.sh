# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# No printer at all (the print step removed the queue): the program started anew says so.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# No printer at all (the queue went above): wine's printers are CUPS's, taken anew when a
# program starts.
wine "$target" >>"$work/program.log" 2>&1 &
main=$(wait_window Pickora)
sleep 1
xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
xdotool key --clearmodifiers Return alt+p
box=$(wait_window Ballpicks)
check "with no printer, Print gives the error box" test -n "$box"
sleep 1
shot no-printer
check "that says there is no default printer" \
    says "$(box_text)" "There is no default printer currently selected."
xdotool key --clearmodifiers Return
sleep 1
xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
xdotool key --clearmodifiers Escape
for _ in $(seq 100); do gone Pickora && break; sleep 0.1; done
