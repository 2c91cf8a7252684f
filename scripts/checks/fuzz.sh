#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) and runs
# each for a bounded time, starting from its seed corpus in fuzz/corpus.
#   scripts/checks/fuzz.sh [SECONDS]      each target for SECONDS (default 30)
#   scripts/checks/fuzz.sh 3600           an hour each, for a longer search
# New inputs found go to a scratch folder, not into the repository; a crash leaves its input
# in build-fuzz/crashes and fails the script.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
seconds=${1:-30}
cd "$root"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --parallel "$(nproc)" >/dev/null
crashes=$root/build-fuzz/crashes
mkdir -p "$crashes"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
mapfile -t targets <"$root/build-fuzz/fuzz/targets.txt"
for target in "${targets[@]}"; do
    mkdir -p "$scratch/$target"
    log=$scratch/$target.log
    if "$root/build-fuzz/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$crashes/$target-" "$scratch/$target" "$root/fuzz/corpus/$target" \
        >"$log" 2>&1; then
        result=ok
    else
        result=FAILED
        status=1
        tail -n 40 "$log"
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    spent=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log")
    printf '%-18s %s: %s executions in %s s\n' "$target" "$result" "${runs:-?}" "${spent:-$seconds}"
done
exit $status
