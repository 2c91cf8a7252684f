#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# A private Wayland compositor for the tests that need one, or for trying Pickora by hand:
# weston on its headless back end, with a socket of its own.
#   scripts/wayland-fixture.sh start DIR   start it; DIR/display holds the socket's name and
#                                          DIR/runtime is the XDG_RUNTIME_DIR it is in
#   scripts/wayland-fixture.sh stop DIR    stop it (by its process id)
# Use it with XDG_RUNTIME_DIR=DIR/runtime WAYLAND_DISPLAY=$(cat DIR/display) QT_QPA_PLATFORM=wayland.
set -euo pipefail
command=${1:?command}
dir=${2:?directory}
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
source "$(dirname "${BASH_SOURCE[0]}")/fixture-common.sh"

case "$command" in
start)
    "$0" stop "$dir"
    mkdir -p "$dir/runtime"
    chmod 700 "$dir/runtime"
    socket="pickora-wayland-$$"
    # --debug lets weston-screenshooter take the screen, for looking at it by hand.
    XDG_RUNTIME_DIR=$dir/runtime weston --backend=headless-backend.so --socket="$socket" \
        --use-pixman --width=1024 --height=768 --idle-time=0 --debug >"$dir/weston.log" 2>&1 &
    echo $! >"$dir/weston.pid"
    for _ in $(seq 100); do
        if [[ -S "$dir/runtime/$socket" ]]; then
            echo "$socket" >"$dir/display"
            exit 0
        fi
        kill -0 "$(cat "$dir/weston.pid")" 2>/dev/null || break
        sleep 0.1
    done
    echo "weston did not start:" >&2
    cat "$dir/weston.log" >&2
    exit 1
    ;;
stop)
    stop_pid_file "$dir/weston.pid"
    rm -f "$dir/display"
    ;;
*)
    echo "unknown command: $command" >&2
    exit 2
    ;;
esac
