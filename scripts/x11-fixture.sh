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

source "$(dirname "${BASH_SOURCE[0]}")/fixture-common.sh"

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
    stop_pid_file "$dir/openbox.pid"
    stop_pid_file "$dir/xvfb.pid"
    rm -f "$dir/display" "$dir/displayfd"
    ;;
*)
    echo "unknown command: $command" >&2
    exit 2
    ;;
esac
