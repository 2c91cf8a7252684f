# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# The installed program started from its Start-menu entry: its window placed and sized, a draw
# with Enter ($drawn, which the print-out is read against), the About box.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

wine "$target" >"$work/program.log" 2>&1 &
main=$(wait_window Pickora)
check "the main window comes up, titled Pickora" test -n "$main"
if [[ -z "$main" ]]; then
    cat "$work/program.log"
    echo "windows-check: $((failures)) failed; the program did not start"
    exit 1
fi
sleep 1
read -r x y width height < <(xwininfo -id "$main" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width/{w=$2} /Height/{h=$2} END{print x, y, w, h}')
read -r left right top bottom < <(xprop -id "$main" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
outer_w=$((width + left + right)) outer_h=$((height + top + bottom))
echo "     window: client ${width}x${height} at ${x},${y}; frame ${left},${right},${top},${bottom}; outer ${outer_w}x${outer_h}"
near() { (($1 - $2 <= $3 && $2 - $1 <= $3)); }
check "outer size within 2 px of 503x245" near "$outer_w" 503 2
check "outer size within 2 px of 503x245 (height)" near "$outer_h" 245 2
check "centred on the screen" near $((x - left + outer_w / 2)) 512 4
check "centred on the screen (vertically)" near $((y - top + outer_h / 2)) 384 4
shot main-start

xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
xdotool key --clearmodifiers Return # the focus starts on Go!
sleep 1
drawn=$(list_text)
echo "     drawn: $(echo "$drawn" | head -n1)"
set_ok() { # six distinct numbers from 1 to 48, then the " " line
    local first
    first=$(echo "$drawn" | head -n1)
    [[ "$first" =~ ^([0-9]+,\ ){5}[0-9]+$ ]] || return 1
    [[ $(echo "$first" | tr -d ' ' | tr ',' '\n' | sort -un | awk '$1>=1 && $1<=48' | wc -l) == 6 ]] ||
        return 1
    [[ "$(echo "$drawn" | sed -n 2p)" == " " ]]
}
check "Enter at start draws one set of six distinct numbers from 1 to 48" set_ok
shot main-drawn

xdotool key --clearmodifiers alt+a
about=$(wait_window About)
check "Alt+A opens the About box" test -n "$about"
sleep 1
shot about
xdotool key --clearmodifiers Escape
sleep 1
check "Esc leaves the About box open" test -n "$(xdotool search --onlyvisible --name '^About$' 2>/dev/null)"
xdotool key --clearmodifiers Return
sleep 1
check "Enter closes the About box" gone About
