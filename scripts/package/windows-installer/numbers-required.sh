# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# More numbers than a set has: the Error box; then Esc closes the program.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# Numbers Required 60 (Tab order: Go!, Close, the list, Print, About, Numbers Required).
xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
xdotool mousemove --window "$main" 69 196 click 1 # Go!: draws, and takes the focus
xdotool key --clearmodifiers Tab Tab Tab Tab Tab
xdotool type --delay 50 60
xdotool key --clearmodifiers Return
box=$(wait_window Error)
check "Numbers Required 60 and Enter: the Error box" test -n "$box"
sleep 1
shot too-many
xdotool key --clearmodifiers Return
sleep 1

xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
xdotool key --clearmodifiers Escape
for _ in $(seq 100); do gone Pickora && break; sleep 0.1; done
check "Esc closes the program" gone Pickora
