#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# A private X server with a window manager, for the tests that need a real desktop, or for
# trying Pickora by hand: Xvfb with openbox on a free display.
#   scripts/x11-fixture.sh start DIR     start both; DIR/display holds the display (":N")
#   scripts/x11-fixture.sh stop DIR      stop both (by their process ids)
# Use it with DISPLAY=$(cat DIR/display).
set -euo pipefail
command=${1:?command}
dir=${2:?directory}
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)

stop_pid() {
    local file=$dir/$1.pid
    if [[ -f "$file" ]]; then
        local pid
        pid=$(cat "$file")
        kill "$pid" 2>/dev/null || true
        for _ in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 "$pid" 2>/dev/null || true
        rm -f "$file"
    fi
}

case "$command" in
start)
    "$0" stop "$dir"
    exec 3>"$dir/displayfd"
    # Xvfb picks a free display and writes its number to descriptor 3.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$dir/xvfb.log" 2>&1 &
    echo $! >"$dir/xvfb.pid"
    exec 3>&-
    for _ in $(seq 100); do
        [[ -s "$dir/displayfd" ]] && break
        sleep 0.1
    done
    [[ -s "$dir/displayfd" ]] || { echo "Xvfb did not start:" >&2; cat "$dir/xvfb.log" >&2; exit 1; }
    display=":$(head -n1 "$dir/displayfd")"
    echo "$display" >"$dir/display"
    DISPLAY=$display openbox --sm-disable >"$dir/openbox.log" 2>&1 &
    echo $! >"$dir/openbox.pid"
    # openbox is ready once it owns the window manager selection.
    for _ in $(seq 100); do
        DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && exit 0
        sleep 0.1
    done
    echo "openbox did not start:" >&2
    cat "$dir/openbox.log" >&2
    exit 1
    ;;
stop)
    stop_pid openbox
    stop_pid xvfb
    rm -f "$dir/display" "$dir/displayfd"
    ;;
*)
    echo "unknown command: $command" >&2
    exit 2
    ;;
esac
