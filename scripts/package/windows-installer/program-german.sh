# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# The installed program in a German Windows: its texts as pickora_de.ts has them.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

env LOCPATH="$locales" LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 wine "$target" >>"$work/program.log" 2>&1 &
main=$(wait_window Pickora)
check "in a German Windows the main window comes up" test -n "$main"
sleep 1
shot main-de
error_title=$(translation pickora::TPickoraDialog Error)
maximum=$(translation pickora::TPickoraDialog "Maximum Number is 48.")
read_ok "the German 'Error'" "$error_title"
read_ok "the German 'Maximum Number is 48.'" "$maximum"
xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
xdotool mousemove --window "$main" 69 196 click 1 # Go!, as above
xdotool key --clearmodifiers Tab Tab Tab Tab Tab
xdotool type --delay 50 49
xdotool key --clearmodifiers Return
box=$(wait_window "$error_title")
check "Numbers Required 49 and Enter: the box titled '$error_title'" test -n "$box"
sleep 1
shot too-many-de
check "that says '$maximum'" says "$(box_text)" "$maximum"
xdotool key --clearmodifiers Return
sleep 1
# About by its German access key.
about_title=$(translation AboutBox About)
about_key=$(translation PickoraDialog "&About" | sed -n 's/.*&\(.\).*/\1/p' | tr '[:upper:]' '[:lower:]')
read_ok "the German 'About'" "$about_title"
read_ok "the German About button's access key" "$about_key"
xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
xdotool key --clearmodifiers "alt+$about_key"
about=$(wait_window "$about_title")
check "Alt+$about_key opens the About box, titled '$about_title'" \
    test "$(xdotool getwindowname "$about" 2>/dev/null)" = "$about_title"
sleep 1
shot about-de
xdotool key --clearmodifiers Return
sleep 1
xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
xdotool key --clearmodifiers Escape
for _ in $(seq 100); do gone Pickora && break; sleep 0.1; done
check "Esc closes the German window" gone Pickora
end_wine
