# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# What the test fixtures' scripts share; sourced, not run.

# stop_pid_file FILE: ends the process whose id FILE holds (woken first, should it be stopped),
# waits up to 10 s for it to go, kills it if it has not, and removes FILE.
stop_pid_file() {
    local file=$1
    [[ -f "$file" ]] || return 0
    local pid
    pid=$(cat "$file")
    kill -CONT "$pid" 2>/dev/null || true
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
    rm -f "$file"
}
